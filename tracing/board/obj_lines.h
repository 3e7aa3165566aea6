// The lines panel of the stroke editor: the shown letter's lines as lists of dots, the current
// line, the arrows between dots, and the editor's mouse: every press goes through it. Its picture
// is the save button.
#pragma once
#include <vector>

#include "engine/entity.h"

namespace tracing {

class obj_dot;

class obj_lines : public engine::Entity {
 public:
  static constexpr double kX = 20, kY = 100, kDepth = 0;
  static constexpr double kRunSpacing = 30;  // a Shift run has no two dots further apart
  static constexpr double kScrollStep = 25;
  static constexpr int kMessageFrames = 240;

  std::vector<std::vector<obj_dot*>> lines;
  int current_line = -1;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  // Builds the dots of every line of the figure from the stroke file; the last line is current.
  void load_lines(int figure);
  // Rewrites the shown letter's section from the dots; false (and says so) when it could not.
  bool save_lines();
  void fix_line_cols();

 private:
  void press(double px, double py);
  void pressDot(obj_dot& dot);
  void pressBox(double px, double py);
  void chooseLetter(int fig);
  void scroll(int notches);
  void say(const std::string& message);
  bool inLetterBox(double px, double py) const;
};

}  // namespace tracing
