// What the operating system offers besides windows and files.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

class Os {
 public:
  virtual ~Os() = default;
  virtual std::string deviceLanguage() const = 0;  // two-letter code, lower case
  virtual std::int64_t millis() const = 0;
  virtual std::int64_t micros() const = 0;
  virtual int currentYear() const = 0;  // the calendar year of the device's local time
  virtual std::int64_t localDay() const = 0;  // the device's local date as days since 1970-01-01
  virtual void advanceFrame(double frameSeconds) = 0;  // a fake clock moves here; a real one ignores it
  virtual void openUrl(const std::string& url) = 0;
  virtual void vibrate(int milliseconds) = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // Whether the voices and pictures of a built-in language are at hand. Where they come over the
  // network (the browser build), asking starts their fetch and later asks see it arrive.
  virtual bool contentReady(const std::string& language) {
    (void)language;
    return true;
  }
};

}  // namespace platform
