#include "parents/pc_andr_scene.h"

#include "art/parents_art.h"
#include "parents/corner_page.h"
#include "parents/gate/obj_captcha.h"
#include "parents/gate/obj_parental.h"
#include "parents/progress_page.h"
#include "parents/settings/settings_buttons.h"
#include "parents/settings/settings_switches.h"
#include "parents/voices/voices_page.h"
#include "ui/overlays.h"
#include "ui/placeholder_scene.h"
#include "ui/scene_backgrounds.h"

namespace parents {

namespace {
// Two columns of cards under the title: the switches, the backups, and apart at the bottom the
// clearing of all progress. Drawn a little smaller than painted, so that four rows fit.
constexpr double kLeftX = 300, kRightX = 724, kMiddleX = 512;
constexpr double kFirstRowY = 188, kRowSpace = 98;
constexpr double kCardScale = 0.86;
constexpr double kCardDepth = 20;
// The pages beside the title: how the child is doing, and the grown-up's own voices.
constexpr double kProgressLinkX = 880, kVoicesLinkX = 974, kLinkY = 72;  // clear of the widest title
constexpr PageText kTitle{"corner.title"};
constexpr PageText kProgressLabel{"corner.progress_label"};
constexpr PageText kVoicesLabel{"corner.voices_label"};
constexpr const char* kProgressPage = "pc_progress";
constexpr const char* kVoicesPage = "pc_voices";

template <class Card>
void card(engine::Game& g, double x, int row) {
  auto* c = g.create<Card>(x, kFirstRowY + row * kRowSpace, kCardDepth);
  c->xscale = c->yscale = kCardScale;
}

void createCorner(engine::Game& g) {
  ui::createPlaceholderScene<ui::BackgroundLearn_2>(g, pageTitles(g, kTitle));
  card<configSoundButton>(g, kLeftX, 0);
  card<configVibrationButton>(g, kRightX, 0);
  card<obj_btn_unlock>(g, kLeftX, 1);
  card<configTracingHelpButton>(g, kRightX, 1);
  card<configBackupButton>(g, kLeftX, 2);
  card<configRestoreButton>(g, kRightX, 2);
  card<configClearProgressButton>(g, kMiddleX, 3);
  g.create<cornerPageLink>(kProgressLinkX, kLinkY, kCardDepth, kProgressPage, kProgressLabel, cornerPageLink::kChart);
  g.create<cornerPageLink>(kVoicesLinkX, kLinkY, kCardDepth, kVoicesPage, kVoicesLabel, cornerPageLink::kMicrophone);
}
}  // namespace

void registerParentsCornerScene(engine::Game& game) {
  art::addParentsArt(game);
  ui::overlayHooks(game).parentalGateUp = [](engine::Game& g) { return openGate(g) != nullptr; };
  ui::overlayHooks(game).openParentalGate = [](engine::Game& g) { openParentalGate(g); };
  ui::overlayHooks(game).addParentalGateButton = [](engine::Game& g, double x, double y) {
    g.create<obj_parental>(x, y, obj_parental::kDepth);
  };
  game.addScene({"pc_andr", 1024, 576, createCorner});
  registerProgressPage(game);
  registerVoicesPage(game);
}

}  // namespace parents
