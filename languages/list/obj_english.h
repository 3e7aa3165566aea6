// obj_english: one entry of the language list. Choosing a ready language switches the game to it
// at once; any other is downloaded first in the loading scene. The device language's entry pulses
// until the first choice has been made. A tap beside the first run's list, which only a choice
// closes, makes every entry wobble once (wobbleLanguageList), so the child sees where to tap.
#pragma once
#include <string>

#include "input/mtObj.h"

namespace languages {

class obj_english : public input::mtObj {
 public:
  static constexpr double kDepth = -150;
  static constexpr int kChoose = 0, kClose = 2;

  obj_english(std::string languageCode, bool isReady) : code(std::move(languageCode)), ready(isReady) {}

  std::string code;
  bool ready;
  bool current = false;  // the language in use: drawn with a mark
  int pictureIndex = 0;
  double pulseScale = 1;

  void onCreate() override;
  void onStep() override;
  void onPressed() override;
  void onTimer(int index) override;
  void onBackKey() override;
  void onDraw() override;

  void startPulse() { pulsing_ = true; }
  bool pulsing() const { return pulsing_; }
  static constexpr int kWobbleFrames = 24;
  void wobble() { wobbleLeft_ = kWobbleFrames; }
  bool wobbling() const { return wobbleLeft_ > 0; }
  // Sideways, in scene units, while it wobbles: a swing that dies away.
  double wobbleOffset() const;

 private:
  bool pulsing_ = false;
  bool growing_ = true;
  int wobbleLeft_ = 0;
  void choose();
  void chooseReady();
  void chooseDownload();
};

// Every entry wobbles once, with one soft sound; nothing while they still wobble.
void wobbleLanguageList(engine::Game& game);

}  // namespace languages
