// A clock that moves one frame per frame and an OS that records what it was asked to do.
#pragma once
#include <set>
#include <vector>

#include "platform/os.h"

namespace platform::headless {

class FakeOs : public Os {
 public:
  explicit FakeOs(std::string language = "en") : language_(std::move(language)) {}
  std::string deviceLanguage() const override { return language_; }
  void setDeviceLanguage(std::string code) { language_ = std::move(code); }
  std::int64_t millis() const override { return micros_ / 1000; }
  std::int64_t micros() const override { return micros_; }
  void advanceFrame(double frameSeconds) override { micros_ += static_cast<std::int64_t>(frameSeconds * 1e6 + 0.5); }
  void setMillis(std::int64_t ms) { micros_ = ms * 1000; }
  int currentYear() const override { return year_; }
  void setYear(int year) { year_ = year; }
  // A fixed first day that moves on with the clock, so a test can play past midnight.
  std::int64_t localDay() const override { return firstDay_ + micros_ / 86'400'000'000LL; }
  void setFirstDay(std::int64_t day) { firstDay_ = day; }
  void openUrl(const std::string& url) override { urls.push_back(url); }
  void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  bool contentReady(const std::string& language) override { return !contentOnItsWay.count(language); }

  std::vector<std::string> urls;
  std::set<std::string> contentOnItsWay;  // languages whose content has not arrived
  std::vector<int> vibrations;

 private:
  std::string language_;
  std::int64_t micros_ = 0;
  int year_ = 2026;  // a fixed calendar, so runs repeat exactly
  std::int64_t firstDay_ = 20'605;  // 2026-06-01
  bool quit_ = false;
};

}  // namespace platform::headless
