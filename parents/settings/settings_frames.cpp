#include "parents/settings/settings_frames.h"

#include "core/language_records.h"

namespace parents {

namespace {
// The first frame of a language's pair, from its record: en 0, es 2, ru 4, pt 6.
int pairOf(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r ? r->frames.settings : 0;
}
}  // namespace

int soundFrame(engine::Game& game, const std::string& code, bool on) { return pairOf(game, code) + (on ? 0 : 1); }
int vibrationFrame(engine::Game& game, const std::string& code, bool on) { return pairOf(game, code) + (on ? 0 : 1); }
int tracingHelpFrame(engine::Game& game, const std::string& code, bool on) { return pairOf(game, code) + (on ? 0 : 1); }

int lockFrame(engine::Game& game, const std::string& code, bool on) {
  // Russian keeps the pair after English; Spanish and Portuguese follow (the records say where).
  const core::LanguageRecord* r = core::languageRecord(game, code);
  const int pair = r ? r->frames.lock : 0;
  return pair + (on ? 1 : 0);
}

}  // namespace parents
