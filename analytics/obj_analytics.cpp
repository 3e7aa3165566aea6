/*
 * Turns three repeating timers, a frame counter and the scene changes into events. Minutes and the
 * scene count grow through the run, while user_flow_timer and the frame counter start again at
 * each scene start, so that user_flow describes the scene being left.
 */
#include "analytics/obj_analytics.h"

#include "analytics/discovered.h"
#include "analytics/send_event.h"
#include "core/helpers.h"
#include "core/run_files.h"
#include "engine/game.h"

namespace analytics {

void obj_analytics::onCreate() {
  persistent = true;
  visible = false;
  engine::Game& g = game();
  minutes = 1;
  room_session_counter = 0;
  user_flow_timer = 1;
  _10sec_timer = 0;
  setTimer(kMinute, g.frames(60));
  setTimer(kSession, g.frames(10));
  setTimer(kUserFlow, g.frames(10));
  sessions = g.storage().exists(core::kRunCounterFile) ? core::read_file(g, core::kRunCounterFile) : "0";
  send_event(g, "session_numb", sessions);
  send_event(g, "new_session");
  // Must run before the first onSceneStart, or scenes stored by earlier runs would be reported as
  // discovered again.
  buildDiscovered(g);
}

void obj_analytics::onTimer(int index) {
  engine::Game& g = game();
  if (index == kSession) {
    send_event(g, "session");
    setTimer(kSession, g.frames(10));
  } else if (index == kMinute) {
    ++minutes;
    setTimer(kMinute, g.frames(60));
  } else if (index == kUserFlow) {
    ++user_flow_timer;
    setTimer(kUserFlow, g.frames(10));
  }
}

void obj_analytics::onStep() {
  ++_10sec_timer;
  // At 60 frames per second this holds at frames 600, 1200 and so on.
  if (_10sec_timer % (10 * game().fps()) == 0) send_event(game(), "10_counter", game().sceneName());
}

void obj_analytics::onSceneStart() {
  engine::Game& g = game();
  _10sec_timer = 0;
  user_flow_timer = 1;
  // Restarts the period with the scene: leaving after 25 seconds reports 3, from 1 plus two whole
  // periods.
  setTimer(kUserFlow, g.frames(10));
  ++room_session_counter;
  const std::string scene = g.sceneName();
  send_event(g, "funnel", scene, "enter", minutes);
  if (!check_discover(g, scene)) discover_room(g, scene);
}

void obj_analytics::onSceneEnd() {
  engine::Game& g = game();
  const std::string scene = g.sceneName();
  send_event(g, "funnel", scene, "end", minutes);
  send_event(g, "user_flow", sessions, room_session_counter, scene, user_flow_timer);
}

}  // namespace analytics
