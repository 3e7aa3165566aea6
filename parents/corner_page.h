// The frame of a page the parents' corner opens (progress, voices): the corner's background, the
// page's title, and a button that goes back to the corner, as the back key does.
#pragma once
#include <string>

#include "engine/game.h"
#include "input/mtObj.h"
#include "ui/scene_title.h"

namespace parents {

inline constexpr const char* kCornerScene = "pc_andr";

// A text of the grown-up pages, by its key in the language records' "texts".
struct PageText {
  const char* key;
};
// The text in the language of this frame of the localised pictures (en 0, es 1, ru 2, pt 3), or in the
// session's; English where that language has none; "" when neither has it.
const char* pageText(engine::Game& game, int language, const PageText& text);
const char* pageText(engine::Game& game, const PageText& text);
// A page's title in each frame of the localised pictures, for the scene title.
ui::TitleTexts pageTitles(engine::Game& game, const PageText& text);

void createCornerPage(engine::Game& game, ui::TitleTexts title);

// Back to the corner: by a press, or by the back key.
class cornerBackButton : public input::mtObj {
 public:
  static constexpr double kRadius = 44;
  void onCreate() override;
  void onPressed() override;
  void onBackKey() override;
  void onDraw() override;
  bool mtHit(double px, double py) const override;
};

// The corner's own buttons to its pages: a rounded card with a label, drawn by the game.
class cornerPageLink : public input::mtObj {
 public:
  static constexpr double kW = 88, kH = 84;
  cornerPageLink(std::string scene, PageText label, int icon) : scene_(std::move(scene)), label_(label), icon_(icon) {}
  static constexpr int kChart = 0, kMicrophone = 1;
  void onPressed() override;
  void onDraw() override;
  bool mtHit(double px, double py) const override;

 private:
  std::string scene_;
  PageText label_;
  int icon_;
};

// Small drawings the pages share.
void drawMicrophone(engine::Game& game, double cx, double cy, double s, platform::Rgba color);
void drawChartIcon(engine::Game& game, double cx, double cy, double s, platform::Rgba color);

}  // namespace parents
