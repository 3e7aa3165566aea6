#include "tracing/board/room_trace_letter_scene.h"

#include <algorithm>

#include "audio/sound_playback.h"
#include "core/session.h"
#include "input/obj_mtPool.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_menu_button.h"
#include "learn/learn_and_trace_scenes.h"
#include "tracing/board/obj_board.h"
#include "tracing/board/obj_border.h"
#include "tracing/board/obj_fig_list.h"
#include "tracing/board/obj_trace_demo.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

namespace {
// In the corner, well away from every stroke of the copies below it.
constexpr double kMenuButtonX = 52, kMenuButtonY = 52, kMenuButtonDepth = -10;

void createTraceLetter(engine::Game& g) {
  g.create<obj_board>(0, 0, obj_board::kDepth);
  g.create<input::obj_mtPool>(0, 0);
  learn::createMedalRow(g);
  g.create<learn::learnAndTraceMenuButton>(kMenuButtonX, kMenuButtonY, kMenuButtonDepth);
  g.create<obj_border>(0, 0, obj_border::kDepth);
  g.create<obj_fig_list>(0, 0, obj_fig_list::kDepth);
  const int prompt = audio::playSound(g, "outline_all_letters");
  // The hand shows the letter once the prompt is said, with the letter's name.
  if (auto* demo = g.first<obj_trace_demo>()) demo->setTimer(obj_trace_demo::kStartTimer, std::max(1, prompt));
}
// The board and the letter, its groove and its outline.
std::vector<engine::Picture> firstPictures(engine::Game& g) {
  const auto& s = core::session(g);
  const bool upper = learn::nextTracingUppercase(g);
  return {{kBoardSprite},
          {letterSpriteName(upper, true, s.language), s.currentLetter - 1},
          {letterSpriteName(upper, false, s.language), s.currentLetter - 1}};
}
}  // namespace

void registerTraceLetterScene(engine::Game& game) {
  addTraceArt(game);
  game.addScene({"room_trace_letter", 1024, 576, createTraceLetter, firstPictures});
  registerStrokeEditorScene(game);
}

}  // namespace tracing
