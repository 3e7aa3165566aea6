// A scene's title on a ribbon at the top of the view, in the current language.
#pragma once
#include <array>
#include <string>

#include "engine/entity.h"

namespace ui {

class sceneTitle : public engine::Entity {
 public:
  static constexpr double kDepth = 60;
  explicit sceneTitle(std::array<std::string, 4> texts) : texts_(std::move(texts)) {}
  void onDraw() override;

 private:
  std::array<std::string, 4> texts_;  // en, es, ru, pt
};

}  // namespace ui
