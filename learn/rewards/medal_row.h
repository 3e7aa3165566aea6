// The medal operations that work on the medal row of the learn-and-trace scenes: finding a slot
// entity, refreshing its picture and sending candies flying into it.
#pragma once
#include "engine/game.h"

namespace learn {

class obj_learnAndTraceMedal;

// The slot entity showing slot n + 1 (its numb is n), or null.
obj_learnAndTraceMedal* get_medal(engine::Game& game, int n);
// The slot entity of the first empty slot of the current letter, or null when every slot shown is earned.
obj_learnAndTraceMedal* get_empty_medal(engine::Game& game);
// The slot shows its slot's value: frame 0 empty, frame 1 earned.
void upd_medal_state(obj_learnAndTraceMedal& medal);
// Starts a chain of k flying candies at the scene origin (nothing for k <= 0): this call makes the
// first, which makes the next half a second later. The call that makes the last of a chain (k = 1)
// also says "take your candy" when the sound is on, except in the tracing scene.
void fly_candy(engine::Game& game, int k);

}  // namespace learn
