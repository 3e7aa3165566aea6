/*
 * Ties the medal row to the stored medals: slots are found by numb, their pictures come from
 * check_medal, and flying medals pass the rest of a chain back to fly_candy.
 */
#include "learn/rewards/medal_row.h"

#include "audio/sound_playback.h"
#include "core/session.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "learn/rewards/obj_learn_and_trace_medal.h"
#include "progress/medals.h"
#include "progress/progress_store.h"

namespace learn {

obj_learnAndTraceMedal* get_medal(engine::Game& game, int n) {
  obj_learnAndTraceMedal* found = nullptr;
  game.each<obj_learnAndTraceMedal>([&](obj_learnAndTraceMedal& m) {
    if (!found && m.numb == n) found = &m;
  });
  return found;
}

obj_learnAndTraceMedal* get_empty_medal(engine::Game& game) {
  const int shown = game.count<obj_learnAndTraceMedal>();
  // Counts on the shown slots being numbered from 0 without gaps; with no slots the result is
  // null.
  for (int n = 0; n < shown; ++n)
    if (progress::check_medal(game, n) == 0) return get_medal(game, n);
  return nullptr;
}

void upd_medal_state(obj_learnAndTraceMedal& medal) { medal.imageIndex = progress::check_medal(medal.game(), medal.numb); }

void fly_candy(engine::Game& game, int k) {
  if (k <= 0) return;
  auto* candy = game.create<learnAndTraceFlyingMedal_2>(0, 0, learnAndTraceFlyingMedal_2::kDepth);
  // fly_candy(3) leads to medals with cnt 2, 1 and 0; the last one calls back with k = 0, which
  // ends the chain.
  candy->cnt = k - 1;
  if (k == 1 && game.sceneName() != "room_trace_letter" && progress::gameProgress(game).getBool("sound"))
    audio::play_sound_by_name(game, core::session(game).language + "_take_your_candy");
}

}  // namespace learn
