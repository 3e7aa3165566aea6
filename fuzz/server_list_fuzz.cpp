// A content server's language list, and the saved lists the game keeps of it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "languages/list/obj_btn_get_list.h"
#include "languages/list/saved_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto reply = languages::parseListReply(text)) (void)reply->dump();
  (void)languages::parseListText(text);
  return 0;
}
