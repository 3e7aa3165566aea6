#include "menu/windows/exit_window_background.h"

#include "art/menu_art.h"
#include "core/session.h"
#include "engine/game.h"
#include "languages/list/lang_list_closing.h"
#include "languages/list/obj_btn_get_list.h"
#include "languages/list/obj_english.h"
#include "menu/windows/exit_window.h"
#include "menu/windows/rating_window.h"
#include "ui/buttons/games_help_tip.h"
#include "ui/first_time_help.h"
#include "ui/overlays.h"

namespace menu {

namespace {
constexpr double kAlpha = 0.7, kStretchX = 170, kStretchY = 150, kLeftShift = 200;
constexpr int kPressDelay = 3, kHelpDelay = 5, kListCloseDelay = 3, kLayerRemoveDelay = 4;
}  // namespace

exitWindowBackground* addDimLayer(engine::Game& game) {
  return game.create<exitWindowBackground>(0, 0, exitWindowBackground::kDepth);
}

void exitWindowBackground::onCreate() {
  auto& g = game();
  setSprite("spr_dim");
  alpha = kAlpha;
  xscale = kStretchX, yscale = kStretchY;
  track_back_key = true;
  x = g.sceneWidth() / 2.0 - width() / 2 - kLeftShift;
  followView();  // where every later frame puts it: a layer that moves is drawn again whole
}

void exitWindowBackground::onDestroy() { core::session(game()).isMenuButtonsBlocked = false; }

void exitWindowBackground::onBeginFrame() { followView(); }

void exitWindowBackground::followView() {
  const auto& v = game().views()[0];
  y = v.y + (game().sceneHeight() - v.h) / 2;
}

void exitWindowBackground::onPressed() { press(false); }

void exitWindowBackground::onBackKey() {
  if (!ui::exitWindowUp(game())) press(true);
}

void exitWindowBackground::press(bool fromBackKey) {
  auto& g = game();
  // A list still waiting for the server never holds the child: the first run's list, which only
  // a choice closes, comes up from the saved lists (a late answer is then ignored); any other
  // closes, and a late answer is kept for the next opening without showing anything.
  auto* waiting = g.first<languages::obj_btn_get_list>();
  if (waiting && !waiting->requestPending()) waiting = nullptr;
  if (!ui::langChosen(g)) {
    if (waiting) waiting->showSavedInstead();
    // Only a choice closes the first run's list: it shows the child where to tap instead.
    if (!fromBackKey) languages::wobbleLanguageList(g);
    return;
  }
  if (auto* window = g.first<exitWindow>()) {
    if (!fromBackKey && !window->covers(mt_mouse_x, mt_mouse_y)) window->close(kPressDelay);
    return;
  }
  const std::string& scene = g.sceneName();
  if (scene == "newMainMenu") {
    setTimer(kCloseMenuOverlay, kPressDelay);
  } else if (scene != "configurationRoom" && scene != "pc_andr") {  // the corner's windows answer for themselves
    g.each<ui::GamesHelpTip>([](ui::GamesHelpTip& tip) { tip.destroy(); });
    visible = false;
    setTimer(kFirstTimeHelp, kHelpDelay);
  }
}

void exitWindowBackground::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kCloseMenuOverlay:
      if (ui::ratingWindowUp(g)) break;
      languages::closeLanguageList(g, kListCloseDelay);
      setTimer(kRemoveLayers, kLayerRemoveDelay);
      break;
    case kRemoveLayers:
      g.each<exitWindowBackground>([](exitWindowBackground& layer) { layer.destroy(); });
      break;
    case kFirstTimeHelp: {
      const std::string scene = g.sceneName();
      destroy();
      ui::runFirstTimeHelp(g, scene);
      break;
    }
    default:
      break;
  }
}

// The layer is one flat colour: a filled rectangle over its box looks the same as its stretched
// picture and costs a fraction of it on the software renderer.
void exitWindowBackground::onDraw() {
  const Box b = bounds();
  game().draw().rect(b.left, b.top, b.right, b.bottom, {0, 0, 0, 255}, alpha);
}

}  // namespace menu
