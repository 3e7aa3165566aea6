// What arrives outside the frame's own flow: HTTP results, remote config, consent, resume.
#pragma once
#include <map>
#include <string>

#include "platform/http.h"

namespace engine {

enum class AsyncKind { Http, Notification };

// The notification posted in the frame the app is about to go to the background.
inline constexpr const char* kBeforeBackground = "beforeBackground";

struct AsyncEvent {
  AsyncKind kind = AsyncKind::Notification;
  platform::HttpResult http;                  // for Http
  std::string name;                           // for Notification: "remote_config", "resume", ...
  std::map<std::string, std::string> values;  // its fields, as text
  double number(const std::string& key, double fallback = 0) const;
};

}  // namespace engine
