// obj_loading: the list entity of the loading scene room_loading. At scene start it asks for the
// file list of the language to load; once the file entities exist it draws the progress bar, and
// when every file is present it switches the game to the language and returns to the menu. A
// failed or cancelled download (the back key) returns to the menu with the previous language.
#pragma once
#include "languages/obj_btn_get_list.h"

namespace languages {

class obj_loading : public obj_btn_get_list {
 public:
  static constexpr double kBarY = 200;
  static constexpr double kBarHeight = 85;

  void onCreate() override { visible = true; }
  void onSceneStart() override;
  void onStep() override;
  void onDraw() override;
  bool tracksBackKey() const override { return true; }
  void onBackKey() override;

  // The share of the file entities whose file is present, 0 to 1 (0 before the list arrived).
  double progress();

 private:
  void switchLanguage();
  void giveUp();
};

// Registers the loading scene.
void registerLoadingScene(engine::Game& game);

}  // namespace languages
