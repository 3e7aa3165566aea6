// A remote settings body as a server or a file sends it: read within its limits, never deeper.
#include <cstddef>
#include <cstdint>
#include <string>

#include "analytics/remote_config.h"
#include "platform/bounded_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (const auto values = analytics::readRemoteValues(body, why))
    for (const auto& [key, value] : *values) (void)platform::parseJson(value);  // as the start-up reads them
  return 0;
}
