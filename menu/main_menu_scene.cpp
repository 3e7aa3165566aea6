#include "menu/main_menu_scene.h"

#include "art/menu_art.h"
#include "core/session.h"
#include "input/obj_mtPool.h"
#include "languages/lang_markers.h"
#include "languages/list/obj_lang.h"
#include "learn/go_to_learn_and_trace.h"
#include "menu/carousel/obj_menu_carousel.h"
#include "menu/main_menu_backdrop.h"
#include "menu/main_menu_configuration_button.h"
#include "menu/main_menu_controller.h"
#include "menu/main_menu_lamp.h"
#include "menu/mode_buttons.h"
#include "menu/start_pictures.h"
#include "ui/overlays.h"

namespace menu {

namespace {
constexpr double kModeY = 84, kModeSpace = 168, kModeShift = 16;  // clear of the language button
constexpr double kButtonDepth = 50, kLampDepth = 105;             // the lamp lies over the carousel's touch area
constexpr double kLangInset = 20;
constexpr double kGateY = 186;

void createMenu(engine::Game& g) {
  core::session(g).trace_outline_color = {128, 76, 8, 255};
  g.create<input::obj_mtPool>(0, 0);
  g.create<mainMenuBackdrop>(0, 0, mainMenuBackdrop::kDepth);
  g.create<mainMenuController>(0, 0);
  // The language button takes the stored language for the run, so it comes before the carousel.
  g.create<languages::obj_lang>(kLangInset, kLangInset, languages::obj_lang::kDepth);
  g.create<obj_menuCarousel>(0, 0, obj_menuCarousel::kDepth);
  const double centre = g.sceneWidth() / 2.0 + kModeShift;
  g.create<mainMenuLearnAndTrace>(centre - 1.5 * kModeSpace, kModeY, kButtonDepth);
  g.create<mainMenuLearn>(centre - 0.5 * kModeSpace, kModeY, kButtonDepth);
  g.create<mainMenuPlay>(centre + 0.5 * kModeSpace, kModeY, kButtonDepth);
  g.create<mainMenuGuess>(centre + 1.5 * kModeSpace, kModeY, kButtonDepth);
  g.create<mainMenuConfigurationButton>(g.sceneWidth() - 80.0, kModeY, kButtonDepth);
  g.create<mainMenuLamp>(mainMenuBackdrop::kLampX, mainMenuBackdrop::kLampY, kLampDepth);
  // The gate to the parents' corner for a tap, under the parents' button and clear of the cards.
  ui::addParentalGateButton(g, g.sceneWidth() - 62.0, kGateY);
}
}  // namespace

void registerMainMenuScene(engine::Game& game) {
  art::addMenuArt(game);
  game.addScene({"newMainMenu", 1024, 576, createMenu,
                 [](engine::Game& g) {
                   return startPictures(core::languageRecords(g), core::session(g).language, !languages::langChosen(g));
                 },
                 learn::courseScene});
}

}  // namespace menu
