// The outline game's outlines, one per slot: the empty outline of the slot's letter, standing on its
// foot (the entity's position is the letter's bottom edge). While the letter being handed out is
// brought close to its centre, it is matched: the outline turns into the full letter. At the end of
// a round the outlines fade away.
#pragma once
#include "engine/entity.h"
#include "ui/cards/slotted.h"

namespace engine {
class Sprite;
}

namespace games {

class playGameOutline : public engine::Entity {
 public:
  static constexpr double kFadeStep = 0.05;  // opacity per frame
  static constexpr double kMatchShare = 0.3;  // of the dragged letter's height
  static constexpr int kVibration = 1;

  explicit playGameOutline(int slot) : slot_(slot) {}
  int slot() const { return slot_; }
  bool matched() const { return matched_; }

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  // Takes the outline of a letter value and shows it at full opacity; a missing picture is logged
  // and the previous one kept.
  void setLetter(int value);
  void fadeOut() { fading_ = true; }
  // The centre of the drawn outline.
  double centreX() const { return x; }
  double centreY() const;

 private:
  int slot_;
  int value_ = 0;
  bool matched_ = false;
  bool fading_ = false;
  double footLift_ = 0;  // units the letter's bottom edge sits below the entity's position
  void match();
};

using playGameFirstOutline = ui::slotted<playGameOutline, 0>;
using playGameSecondOutline = ui::slotted<playGameOutline, 1>;
using playGameThirdOutline = ui::slotted<playGameOutline, 2>;

}  // namespace games
