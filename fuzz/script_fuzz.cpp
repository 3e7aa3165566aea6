// A scripted-input file: parsed whole or refused with a message naming the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = platform::headless::parseScript(text);
  if (!parsed.error.empty()) return 0;
  for (const auto& ev : parsed.events)
    if (ev.frame < 0 || !std::isfinite(ev.x) || !std::isfinite(ev.y)) std::abort();
  return 0;
}
