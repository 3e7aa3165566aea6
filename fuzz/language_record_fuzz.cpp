// A language record and the device texts beside the records: any text is read (JSON within its
// depth) or refused by each reader, and what is read holds only what its limits allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/language_records.h"
#include "platform/bounded_read.h"

namespace {

void record(const nlohmann::json& j) {
  std::string error;
  const auto record = core::parseLanguageRecord(j, error);
  if (!record) {
    if (error.empty()) std::abort();
    return;
  }
  if (record->letters.empty() || record->letters.size() > 64 || record->code.size() > 3) std::abort();
  for (int n = 1; n <= record->size(); ++n)
    if (record->letter(n)->pictures < 1 || record->letter(n)->pictures > 3) std::abort();
}

void deviceTexts(const nlohmann::json& j) {
  std::string error;
  const auto texts = core::parseDeviceTexts(j, error);
  if (!texts) {
    if (error.empty()) std::abort();
    return;
  }
  if (texts->size() > 64) std::abort();
  for (const auto& [code, byKey] : *texts) {
    if (code.size() < 2 || code.size() > 3 || byKey.size() > 512) std::abort();
    for (const auto& [key, text] : byKey)
      if (key.size() > 64 || text.size() > 512) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto j = platform::parseJson(text, core::kLanguageRecordDepth);
  if (!j) return 0;
  record(*j);
  deviceTexts(*j);
  return 0;
}
