/*
 * Records each reported event in memory and then, once initialised, appends it to a file and sends
 * it by HTTP, as far as each is configured. Both report overloads end in deliver and differ in the
 * flag that tells missing attributes from empty ones. The allow-list is not consulted here, so
 * callers must have checked it.
 */
#include "analytics/analytics_client.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/app_config.h"

namespace analytics {

namespace {

// Enough for a long session's record; the oldest half goes when it is full.
constexpr std::size_t kKeptEvents = 4096;

std::string urlEncode(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Works byte by byte: a space (0x20) becomes %20 and a UTF-8 é (C3 A9) becomes %C3%A9.
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

void AnalyticsClient::initialise() {
  const auto& config = game_.service<core::AppConfig>();
  eventsFile_ = config.eventsFile;
  endpoint_ = config.analyticsEndpoint;
  initialised_ = true;
}

void AnalyticsClient::report(const std::string& name) { deliver({name, "", false}); }

void AnalyticsClient::report(const std::string& name, const std::string& attributes) {
  deliver({name, attributes, true});
}

void AnalyticsClient::deliver(const ReportedEvent& event) {
  // At 4096 events 2048 go at once, so the costly shift of the vector's front stays rare.
  if (reported_.size() >= kKeptEvents) reported_.erase(reported_.begin(), reported_.begin() + kKeptEvents / 2);
  reported_.push_back(event);
  // Events reported before initialise stay in memory only; they are not sent later.
  if (!initialised_) return;
  const auto time = game_.os().millis();
  if (!eventsFile_.empty()) {
    nlohmann::ordered_json line;
    line["time"] = time;
    line["name"] = event.name;
    if (event.hasAttributes) line["attributes"] = event.attributes;
    bool written = false;
    if (std::FILE* f = std::fopen(eventsFile_.c_str(), "a")) {
      // Invalid UTF-8 is replaced, as dump would otherwise throw.
      const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
      written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
      written = std::fclose(f) == 0 && written;  // a full disk shows only when the buffer is written
    }
    if (!written) {
      // Logs just the first failure of the run; later events still try the file.
      if (!eventsFileFailed_) game_.log().line("analytics: cannot write " + eventsFile_);
      eventsFileFailed_ = true;
    }
  }
  if (!endpoint_.empty()) {
    std::string url = endpoint_ + (endpoint_.find('?') == std::string::npos ? "?" : "&");
    url += "time=" + std::to_string(time) + "&name=" + urlEncode(event.name);
    if (event.hasAttributes) url += "&attributes=" + urlEncode(event.attributes);
    game_.http().get(url);
  }
}

}  // namespace analytics
