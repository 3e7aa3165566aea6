// A pack's words.tsv as a content server may send it, and the same bytes taken as the pack's
// voice and picture files: every check answers without a crash, and words that are taken name
// only plain files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/content_tables.h"
#include "languages/packs/pack_check.h"
#include "languages/packs/pack_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool taken = languages::packFileFault("words.tsv", bytes).empty();
  languages::packFileFault("word_1_1.ogg", bytes);
  languages::packFileFault("pic_1_1.png", bytes);
  if (taken) {
    std::vector<std::string> problems;
    const auto table = content::parseTable(bytes, problems);
    if (!problems.empty() || table.words.empty()) std::abort();
    for (const auto& w : table.words)
      if (!languages::safePathPart(w.sound + ".ogg") || !languages::safePathPart(w.sprite + ".png")) std::abort();
  }
  return 0;
}
