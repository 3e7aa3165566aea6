// A language record: any text is read (JSON within its depth) or refused, and a record read holds
// only what its limits allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/language_records.h"
#include "platform/bounded_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto j = platform::parseJson(text, core::kLanguageRecordDepth);
  if (!j) return 0;
  std::string error;
  const auto record = core::parseLanguageRecord(*j, error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (record->letters.empty() || record->letters.size() > 64 || record->code.size() > 3) std::abort();
  for (int n = 1; n <= record->size(); ++n)
    if (record->letter(n)->pictures < 1 || record->letter(n)->pictures > 3) std::abort();
  return 0;
}
