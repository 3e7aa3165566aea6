#include "parents/pc_andr_scene.h"

#include "art/parents_art.h"
#include "menu/overlays.h"
#include "menu/placeholder_scene.h"
#include "menu/scene_backgrounds.h"
#include "parents/obj_captcha.h"
#include "parents/settings_buttons.h"
#include "parents/settings_switches.h"

namespace parents {

namespace {
// Two columns of cards under the title.
constexpr double kLeftX = 300, kRightX = 724;
constexpr double kFirstRowY = 200, kRowSpace = 124;
constexpr double kCardDepth = 20;

void createCorner(engine::Game& g) {
  menu::createPlaceholderScene<menu::BackgroundLearn_2>(
      g, {"Parents' corner", "Rincón de padres", "Уголок родителей", "Cantinho dos pais"});
  g.create<configSoundButton>(kLeftX, kFirstRowY, kCardDepth);
  g.create<configVibrationButton>(kRightX, kFirstRowY, kCardDepth);
  g.create<obj_btn_unlock>(kLeftX, kFirstRowY + kRowSpace, kCardDepth);
  g.create<configClearProgressButton>(kRightX, kFirstRowY + kRowSpace, kCardDepth);
  g.create<configBackupButton>(kLeftX, kFirstRowY + 2 * kRowSpace, kCardDepth);
  g.create<configRestoreButton>(kRightX, kFirstRowY + 2 * kRowSpace, kCardDepth);
}
}  // namespace

void registerParentsCornerScene(engine::Game& game) {
  art::addParentsArt(game);
  menu::overlayHooks(game).parentalGateUp = [](engine::Game& g) { return openGate(g) != nullptr; };
  menu::overlayHooks(game).openParentalGate = [](engine::Game& g) { openParentalGate(g); };
  game.addScene({"pc_andr", 1024, 576, createCorner});
}

}  // namespace parents
