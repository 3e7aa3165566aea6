// The stroke editor, room_edit_traces: one letter large, a row of letter buttons, the letter's lines
// as numbered dots joined by arrows. Mouse and keys: a click in the letter's box adds a dot to the
// current line, Ctrl+click starts a new line, Shift+click adds a straight run of dots, dragging a
// dot moves it, Alt+click on a dot deletes its line; the panel saves, so does choosing a letter.
#pragma once
#include <string>

#include "engine/game.h"

namespace tracing {

inline constexpr const char* kEditorScene = "room_edit_traces";

// What the editor's entities share: a press on a dot is not also a press on the letter's box.
struct EditorState {
  bool busy = false;
  std::string message;  // the last save's outcome, shown for a while
  int messageFrames = 0;
};
inline EditorState& editorState(engine::Game& game) { return game.service<EditorState>(); }

// The mouse as the editor reads it: finger 0 of the runtime's input, not the touch pool.
struct Mouse {
  double x = 0, y = 0;
  bool pressed = false, released = false, down = false;
};
Mouse mouse(engine::Game& game);

void registerStrokeEditorScene(engine::Game& game);

}  // namespace tracing
