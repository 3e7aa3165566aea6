/*
 * Sets up the stroke editor in two steps. The scene's createEditor resets the shared state and
 * creates the board, the mode buttons and the figure list; the list's own createEditor adds the
 * letter buttons and the lines panel.
 */
#include "tracing/strokes/stroke_editor.h"

#include "core/session.h"
#include "engine/sprite.h"
#include "tracing/board/obj_board.h"
#include "tracing/board/obj_fig_list.h"
#include "tracing/board/obj_fig_selector.h"
#include "tracing/board/obj_lines.h"
#include "tracing/strokes/obj_btn_mode.h"

namespace tracing {

namespace {
constexpr double kModeButtonY = 540, kEditModeX = 830, kDrawModeX = 950;

void createEditor(engine::Game& g) {
  // The state belongs to the game, not the scene, so a busy flag or message from an earlier visit
  // would otherwise remain.
  editorState(g) = {};
  g.create<obj_board>(0, 0, obj_board::kDepth);
  g.create<obj_btn_edit_mode>(kEditModeX, kModeButtonY, obj_btn_mode::kDepth);
  g.create<obj_btn_draw_mode>(kDrawModeX, kModeButtonY, obj_btn_mode::kDepth);
  g.create<obj_fig_list>(0, 0, obj_fig_list::kDepth);
}
}  // namespace

Mouse mouse(engine::Game& game) {
  const auto& f = game.input().fingers[0];
  return {f.x, f.y, f.pressed, f.released, f.down};
}

void obj_fig_list::createEditor() {
  auto& g = game();
  // Without a letter sprite there are no buttons, but the panel is still created and loads the
  // current letter.
  const int letters = let_spr ? let_spr->frameCount() : 0;
  for (int i = 0; i < letters; ++i) {
    auto* b = g.create<obj_fig_selector>(obj_fig_selector::kFirstX + obj_fig_selector::kSpacing * i,
                                         obj_fig_selector::kY, obj_fig_selector::kDepth);
    b->fig = i;
  }
  auto* panel = g.create<obj_lines>(obj_lines::kX, obj_lines::kY, obj_lines::kDepth);
  panel->load_lines(core::session(g).current_letter());
}

void registerStrokeEditorScene(engine::Game& game) { game.addScene({kEditorScene, 1024, 576, createEditor}); }

}  // namespace tracing
