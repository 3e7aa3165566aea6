/*
 * Answers questions about language, date and elapsed time, and hands links to the system. The
 * language is settled once, in the constructor; the clocks are read at each call. millis() and
 * micros() count from different starting points, so their values must not be compared with each
 * other.
 */
#include "platform/sdl/sdl_os.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <ctime>

namespace platform::sdl {

namespace {
// "pt_BR" gives "pt"; "C", an empty string or null gives an empty string, which sends the
// constructor on to its next source.
std::string twoLetters(const char* locale) {
  std::string out;
  for (const char* p = locale; p && *p && std::isalpha(static_cast<unsigned char>(*p)) && out.size() < 2; ++p)
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  return out.size() == 2 ? out : std::string();
}
}  // namespace

SdlOs::SdlOs(std::string languageOverride, Logger log) : language_(std::move(languageOverride)), log_(std::move(log)) {
  if (!language_.empty()) return;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    language_ = twoLetters(locales[0].language);
    SDL_free(locales);
  }
  if (language_.empty()) language_ = twoLetters(SDL_getenv("LANG"));
  if (language_.empty()) language_ = "en";
}

std::string SdlOs::deviceLanguage() const { return language_; }

int SdlOs::currentYear() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// At 01:00 on 2 January 1970, two hours ahead of UTC, this gives 90000 / 86400 = 1, though the UTC
// day is still 0.
std::int64_t SdlOs::localDay() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The local wall time read as if it were UTC gives the local date's day number.
  return static_cast<std::int64_t>(timegm(&local)) / 86400;
}

std::int64_t SdlOs::millis() const { return static_cast<std::int64_t>(SDL_GetTicks64()); }

std::int64_t SdlOs::micros() const {
  using namespace std::chrono;
  // Set on the first call, which therefore returns about zero.
  static const auto start = steady_clock::now();
  return duration_cast<microseconds>(steady_clock::now() - start).count();
}

void SdlOs::openUrl(const std::string& url) {
  if (log_) log_("open url: " + url);
  SDL_OpenURL(url.c_str());
}

void SdlOs::vibrate(int milliseconds) {
  if (log_) log_("vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace platform::sdl
