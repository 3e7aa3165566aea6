// A scene's title on a ribbon at the top of the view, in the current language.
#pragma once
#include <string>
#include <vector>

#include "engine/entity.h"

namespace ui {

// A title in each language, by its frame of the localised pictures (en, es, ru, pt, ...).
using TitleTexts = std::vector<std::string>;

class sceneTitle : public engine::Entity {
 public:
  static constexpr double kDepth = 60;
  explicit sceneTitle(TitleTexts texts) : texts_(std::move(texts)) {}
  void onDraw() override;

 private:
  TitleTexts texts_;  // a language past the end reads the first (English)
};

}  // namespace ui
