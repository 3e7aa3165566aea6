/*
 * Registers the start scene, whose creation step makes the entities that live for the whole run
 * and then requests the main menu.
 */
#include "startup/start_scene.h"

#include "analytics/obj_analytics.h"
#include "art/style.h"
#include "core/helpers.h"
#include "core/session.h"
#include "startup/game_controller.h"
#include "startup/obj_ads_push_new.h"
#include "startup/play_time_clock.h"

namespace startup {

namespace {
// The one frame of the start scene shows the menu's sky rather than a black flash.
class StartBackdrop : public engine::Entity {
 public:
  void onDraw() override {
    const auto& v = game().views()[0];
    game().draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, art::style::kSky);
  }
};
}  // namespace

void registerStartScene(engine::Game& game) {
  game.addScene({"rm_start", 1024, 576, [](engine::Game& g) {
                   g.create<StartBackdrop>(0, 0, 1000);
                   // Needs no exists check, because a second gameController destroys itself in
                   // onCreate; the hub and the clock have no such guard, so they are checked here.
                   g.create<gameController>(0, 0);
                   if (!g.exists<obj_ads_push_new>()) g.create<obj_ads_push_new>(0, 0);
                   if (!g.exists<playTimeClock>()) g.create<playTimeClock>(0, 0);
                   // The change happens at the end of the frame, so the lines after it still run.
                   core::room_goter(g, "newMainMenu");
                   if (!g.exists<analytics::obj_analytics>()) g.create<analytics::obj_analytics>(0, 0);
                   core::session(g).showrateus = true;
                 },
                 {}, [](engine::Game&) { return std::string("newMainMenu"); }});
}

}  // namespace startup
