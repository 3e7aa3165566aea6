/*
 * Gives each editor mode button its picture and its target scene from its row of kEditorModes.
 */
#include "tracing/strokes/obj_btn_mode.h"

#include "core/helpers.h"
#include "engine/game.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

// The button types pick their rows by index, so swapping rows swaps the buttons.
const EditorModeRow kEditorModes[kEditorModeCount] = {
    {0, kEditorScene},         // edit
    {1, "room_trace_letter"},  // draw
};

void obj_btn_mode::onCreate() {
  setSprite(kModeButtonSprite);
  imageSpeed = 0;
  imageIndex = row().frame;
}

void obj_btn_mode::press() { core::room_goter(game(), row().scene); }

}  // namespace tracing
