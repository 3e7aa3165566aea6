#include "tracing/strokes/obj_btn_mode.h"

#include "core/helpers.h"
#include "engine/game.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

void obj_btn_mode::onCreate() {
  setSprite(kModeButtonSprite);
  imageSpeed = 0;
  imageIndex = frame();
}

void obj_btn_edit_mode::press() { core::room_goter(game(), kEditorScene); }
void obj_btn_draw_mode::press() { core::room_goter(game(), "room_trace_letter"); }

}  // namespace tracing
