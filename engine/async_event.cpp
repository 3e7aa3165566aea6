/*
 * Reads a field as a number: "12px" gives 12, while a missing field or "abc" gives the fallback.
 */
#include "engine/async_event.h"

#include <cstdlib>

namespace engine {

double AsyncEvent::number(const std::string& key, double fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  return end == it->second.c_str() ? fallback : v;
}

}  // namespace engine
