// The browser's system: SDL's clock and locale, with each language's content fetched by the page
// when it is first asked for.
#pragma once
#include "platform/sdl/sdl_os.h"

namespace platform::web {

class WebOs : public sdl::SdlOs {
 public:
  using SdlOs::SdlOs;
  bool contentReady(const std::string& language) override;
};

}  // namespace platform::web
