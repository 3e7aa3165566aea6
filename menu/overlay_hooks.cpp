/*
 * Gives the shared overlay code its menu-side answers, so that it can ask about windows, dim the
 * screen and have pictures redrawn without naming a menu class. Each hook looks up the live
 * entities when it is called and keeps nothing between calls.
 */
#include "menu/overlay_hooks.h"

#include "menu/carousel/obj_carousel_button.h"
#include "menu/carousel/obj_carousel_scroll_button.h"
#include "menu/carousel/obj_menu_carousel.h"
#include "menu/main_menu_configuration_button.h"
#include "menu/main_menu_controller.h"
#include "menu/mode_buttons.h"
#include "menu/windows/exit_window.h"
#include "menu/windows/exit_window_background.h"
#include "menu/windows/rating_window.h"
#include "ui/overlays.h"

namespace menu {

// The lambdas use the game they are handed and capture none, so no reference outlives this call.
void registerMenuOverlayHooks(engine::Game& game) {
  auto& hooks = ui::overlayHooks(game);
  hooks.exitWindowUp = [](engine::Game& g) { return g.exists<exitWindow>(); };
  hooks.ratingWindowUp = [](engine::Game& g) { return g.exists<ratingWindow>(); };
  hooks.dimLayerUp = [](engine::Game& g) { return g.exists<exitWindowBackground>(); };
  hooks.createDimLayer = [](engine::Game& g) { addDimLayer(g); };
  // Each layer's onDestroy clears the session's isMenuButtonsBlocked, so removing the layers also
  // unblocks the menu buttons.
  hooks.removeDimLayers = [](engine::Game& g) {
    g.each<exitWindowBackground>([](exitWindowBackground& layer) { layer.destroy(); });
  };
  // Sets one-frame timers, so the buttons refresh in their own onTimer and not inside this call.
  hooks.refreshMenuButtons = [](engine::Game& g) {
    g.each<mainMenuConfigurationButton>(
        [](mainMenuConfigurationButton& b) { b.setTimer(mainMenuConfigurationButton::kRefreshFrame, 1); });
    g.each<mainMenuModeButton>([](mainMenuModeButton& b) { b.setTimer(mainMenuModeButton::kRefreshFrame, 1); });
  };
  hooks.refreshCarousel = [](engine::Game& g) {
    g.each<obj_carouselButton>([](obj_carouselButton& card) { card.userEvent(obj_carouselButton::kRefresh); });
    g.each<obj_carouselScrollButton>(
        [](obj_carouselScrollButton& strip) { strip.userEvent(obj_carouselScrollButton::kRefresh); });
  };
  // Does nothing where no controller exists, as does rebuildCarousel without a carousel.
  hooks.restartMenuGreeting = [](engine::Game& g) {
    if (auto* controller = g.first<mainMenuController>()) controller->setTimer(mainMenuController::kGreeting, 1);
  };
  hooks.rebuildCarousel = [](engine::Game& g) {
    if (auto* carousel = g.first<obj_menuCarousel>()) carousel->userEvent(obj_menuCarousel::kBuild);
  };
}

}  // namespace menu
