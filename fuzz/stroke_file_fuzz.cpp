// A stroke file: any text parses (what is bad is skipped), and every figure reads within its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tracing/strokes/stroke_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto file = tracing::StrokeFile::parse(text);
  for (int figure = 0; figure < 40; ++figure) {
    const auto lines = file.figure(figure);
    if (lines.size() > static_cast<std::size_t>(tracing::kMaxLines)) std::abort();
    for (const auto& line : lines)
      if (line.size() > static_cast<std::size_t>(tracing::kMaxPoints)) std::abort();
  }
  (void)file.text();
  return 0;
}
