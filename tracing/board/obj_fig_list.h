// The controller of the tracing stage: three copies of the letter, traced one after another, line
// by line. It draws the letter outlines and starts each copy; it reports the stage's start and an
// unfinished end.
#pragma once
#include <cstdint>

#include "engine/entity.h"

namespace engine {
class Sprite;
}

namespace tracing {

class obj_active_line;

class obj_fig_list : public engine::Entity {
 public:
  static constexpr int kNextCopyTimer = 0;
  static constexpr int kNextCopyFrames = 30;
  static constexpr int kNextButtonTimer = 1;  // a letter without lines still reaches the next button
  static constexpr double kDepth = 1;

  int current_fig = -1;
  int current_line = 0;
  const engine::Sprite* let_spr = nullptr;
  const engine::Sprite* let_spr_bg = nullptr;
  double xs = 1, ys = 1;
  double shift_x = 300, shift_y = 0;
  double but_size = 50;  // the editor's letter buttons
  int copies_traced = 0;              // copies traced to their end: no candies without one
  int usable_lines = 0;               // of the letter, as the first copy found them
  int copy_lines = 0;                 // lines started in the current copy
  std::uint64_t last_cue_frame = 0;   // the last stray cue, heard at most so often
  std::uint64_t copy_done_frame = 0;  // when the last copy was traced to its end

  // Whether this is the stroke editor's controller rather than the tracing stage's.
  bool editor() const;
  // The letter pictures painted again from the stroke file, after the editor saved it.
  void repaintLetters();

  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;  // F5 opens the stroke editor
  void onSceneStart() override;
  void onSceneEnd() override;
  void onDraw() override;

  void trace_start_over();
  // The editor branch of the created hook: letter buttons, the lines panel, the letter's dots.
  void createEditor();
  // Creates the traced line of the current copy with the first traceable line number from `from`
  // on (lines of fewer than two points are skipped), or returns null when the copy has no more.
  obj_active_line* startLine(int from);
  // A copy's every line is traced: its star run starts.
  void copyDone();
  // Medals flying or still to start in their chain.
  int medalsInTheAir();
  // Draws a letter sprite frame at the three copy centres.
  void drawCopies(const engine::Sprite* sprite) const;

 private:
  double traced_ = -1;  // how far the current copy is traced, as last seen
  std::uint64_t idle_from_ = 0;
  int repeats_ = 0;  // times the hand came back since the last progress
  // A press that landed since the last copy was done counts for the new copy's first line.
  void holdPress(obj_active_line& line);
  // Shows the hand again when the child has made no progress for a while.
  void watchProgress();
};

// The stage's controller, or null outside the tracing scene.
obj_fig_list* figList(engine::Game& game);
// After the third copy's star run: the candies now, the next button four seconds later (owner's timer).
void finishStage(engine::Game& game, engine::Entity& owner, int timer);
// What the owner's next-button timer does.
void showNextButton(engine::Game& game);

}  // namespace tracing
