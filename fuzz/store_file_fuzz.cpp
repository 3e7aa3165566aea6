// A store file as found on disk: any bytes decode to a map or to nothing, and a decoded map
// encodes back to a file that decodes to the same map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/protected_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto map = progress::decodeProtectedMap(bytes);
  if (map && progress::decodeProtectedMap(progress::encodeProtectedMap(*map)) != map) std::abort();
  return 0;
}
