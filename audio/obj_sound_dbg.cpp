/*
 * Switches the shared recording off when created, then draws the recorded names as a column from
 * the object's position, oldest on top, each row a text height plus 4 units lower.
 */
#include "audio/obj_sound_dbg.h"

#include "art/style.h"
#include "audio/sound_debug.h"
#include "engine/game.h"

namespace audio {

void obj_sound_dbg::onCreate() { game().service<SoundDebug>().debug_sound = false; }

void obj_sound_dbg::onDraw() {
  const auto& names = game().service<SoundDebug>().names;
  engine::TextLook look;
  look.size = art::style::kSmallSize;
  look.color = art::style::kInk;
  look.halign = engine::HAlign::Left;
  for (std::size_t i = 0; i < names.size(); ++i) game().draw().text(x, y + i * (look.size + 4), names[i], look);
}

}  // namespace audio
