// obj_loading: the list entity of the loading scene room_loading. At scene start it asks for the
// file list of the language to load; once the file entities exist it draws the progress bar, and
// when every file is present it switches the game to the language and returns to the menu. A
// failed or cancelled download (the back key) returns to the menu with the previous language; a
// pack whose files are not what their names say is told on the screen first. The word "loading" is
// said and written in the language being loaded where the game can.
#pragma once
#include <string>

#include "languages/list/obj_btn_get_list.h"

namespace languages {

class obj_loading : public obj_btn_get_list {
 public:
  static constexpr double kBarY = 200;
  static constexpr double kBarHeight = 85;
  static constexpr int kLeaveTimer = 0;  // back to the menu once the failure has been shown
  static constexpr double kFailureSeconds = 4;
  static constexpr const char* kCouldNotLoad = "the language could not be loaded";

  void onCreate() override { visible = true; }
  void onSceneStart() override;
  void onStep() override;
  void onDraw() override;
  bool tracksBackKey() const override { return true; }
  void onBackKey() override;
  void onTimer(int index) override;

  // The pack kept arriving with bytes that are not what its names say, and the scene says so.
  bool couldNotLoad() const { return couldNotLoad_; }

  // The share of the file entities whose file is present, 0 to 1 (0 before the list arrived).
  double progress();

 private:
  void switchLanguage();
  void giveUp();
  void tellCouldNotLoad();
  bool couldNotLoad_ = false;
};

// The word "loading" in the language being loaded, else in the current one, else in English.
std::string loadingText(engine::Game& game);

// Registers the loading scene.
void registerLoadingScene(engine::Game& game);

}  // namespace languages
