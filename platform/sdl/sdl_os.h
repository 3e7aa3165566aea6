// The real operating system: clock, locale, links, quitting; vibration is a log line on desktop.
#pragma once
#include <functional>

#include "platform/os.h"

namespace platform::sdl {

class SdlOs : public Os {
 public:
  using Logger = std::function<void(const std::string&)>;
  SdlOs(std::string languageOverride, Logger log);
  std::string deviceLanguage() const override;
  std::int64_t millis() const override;
  int currentYear() const override;
  std::int64_t localDay() const override;
  std::int64_t micros() const override;
  void advanceFrame(double) override {}
  void openUrl(const std::string& url) override;
  void vibrate(int milliseconds) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  std::string language_;
  Logger log_;
  bool quit_ = false;
};

}  // namespace platform::sdl
