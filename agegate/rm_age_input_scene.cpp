/*
 * Registers the gate's art, its scene and the function that makes the controller; the page's own
 * objects are made later, when the engine runs createPage for the scene.
 */
#include "agegate/rm_age_input_scene.h"

#include "agegate/obj_age_input_controller.h"
#include "agegate/obj_age_input_window.h"
#include "art/age_gate_art.h"
#include "display/setup_view.h"
#include "input/obj_mtPool.h"
#include "startup/startup_hooks.h"

namespace agegate {

namespace {
// Middle of the 1024 by 575 scene, with 287.5 cut to 287.
constexpr double kWindowX = 512, kWindowY = 287, kWindowDepth = -1;

void createPage(engine::Game& g) {
  display::setup_view(g);
  g.create<input::obj_mtPool>(0, 0);
  g.create<obj_age_input_window>(kWindowX, kWindowY, kWindowDepth);
}
}  // namespace

void registerAgeGate(engine::Game& game) {
  art::addAgeGateArt(game);
  startup::startupHooks(game).createAgeGateController = createAgeGateController;
  game.addScene({"rm_age_input", 1024, 575, createPage});
}

}  // namespace agegate
