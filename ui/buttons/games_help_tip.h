// GamesHelpTip: a game scene's help picture over a dim layer; a tap on the layer removes both.
#pragma once
#include <string>

#include "engine/entity.h"

namespace ui {

class GamesHelpTip : public engine::Entity {
 public:
  static constexpr double kDepth = -120;
  void onCreate() override;
};

// The tip's frame for a language: en 0, es 1, ru 2; pt 3 where the tip has a Portuguese frame
// (`frames` above 3); any other language 0.
int helpTipFrame(engine::Game& game, const std::string& code, int frames = 3);

}  // namespace ui
