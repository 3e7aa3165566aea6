// What the pick grid shows of a letter's status, run as the letter's tile: a lock over a locked
// letter, the key's unlock of a letter that has just opened (status 1 becomes 2), and the bubbles
// and pulse of a letter that is open but not completed. The status change is saved at the next save.
#pragma once
#include <string>

#include "engine/game.h"

namespace tracing {

class obj_trace_lock;
class obj_trace_selector;


// The lock's picture frame for a tile's frame: the lock set has one frame per letter, like the tiles.
int lockFrame(int tileFrame);
// A lock 30 units right of and below the tile, in the current language's lock set; none for a
// disabled tile.
obj_trace_lock* generateLock(engine::Game& game, obj_trace_selector& tile);
// generateLock when the letter is locked.
void createLockIfRequired(engine::Game& game, obj_trace_selector& tile, const std::string& code, int index);
// A letter that has just opened (status 1) gets a lock for the key to open and becomes Unlocked; the
// key comes now when the grid's first-time help was shown in this language, else when it closes.
void createUnlockLetterEffectIfRequired(engine::Game& game, obj_trace_selector& tile, const std::string& code,
                                        int index);
// An open letter not yet completed (status 2 or 3) bubbles and pulses; the first one starts the
// bubbling sound.
void createAnOpeningCharacterEffectIfRequired(engine::Game& game, obj_trace_selector& tile,
                                              const std::string& code, int index);

}  // namespace tracing
