// The touch pool and button bases the menu screens build on.
#pragma once
#include "menu/interim_touch.h"

namespace menu {
namespace touch = interim;
}  // namespace menu
