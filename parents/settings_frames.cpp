#include "parents/settings_frames.h"

namespace parents {

namespace {
// The first frame of a language's pair: en 0, es 2, ru 4, pt 6.
int pairOf(const std::string& code) {
  if (code == "es") return 2;
  if (code == "ru") return 4;
  if (code == "pt") return 6;
  return 0;
}
}  // namespace

int soundFrame(const std::string& code, bool on) { return pairOf(code) + (on ? 0 : 1); }
int vibrationFrame(const std::string& code, bool on) { return pairOf(code) + (on ? 0 : 1); }
int tracingHelpFrame(const std::string& code, bool on) { return pairOf(code) + (on ? 0 : 1); }

int lockFrame(const std::string& code, bool on) {
  // Russian keeps the pair after English; Spanish and Portuguese follow.
  const int pair = code == "ru" ? 2 : code == "es" ? 4 : code == "pt" ? 6 : 0;
  return pair + (on ? 1 : 0);
}

}  // namespace parents
