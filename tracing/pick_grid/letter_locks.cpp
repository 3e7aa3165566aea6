/*
 * Turns a letter's saved status into what its tile shows: a plain lock, a lock with a key on its
 * way to it, or bubbles and a pulse. The three IfRequired functions share the letter's progress
 * record, the tile and the course state. They run in the order they stand here: the unlock step
 * rewrites the status to Unlocked, and the opening step, reading the status after it, starts the
 * bubbles and the pulse in the same pass.
 */
#include "tracing/pick_grid/letter_locks.h"

#include "content/alphabet.h"
#include "core/session.h"
#include "learn/course_state.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "progress/letter_status.h"
#include "progress/progress_store.h"
#include "tracing/pick_grid/obj_trace_lock.h"
#include "tracing/pick_grid/obj_trace_selector.h"

namespace tracing {

namespace {
constexpr double kLockDepth = -10;  // in front of the tiles
constexpr double kKeyStart = -50;   // the key comes from off the top left corner
constexpr double kBubbleStartSeconds = 0.5;

progress::LetterProgress* letterOf(engine::Game& game, const std::string& code, int index) {
  return progress::gameProgress(game).letter(code, index);
}
}  // namespace

int lockFrame(int tileFrame) { return tileFrame; }

// A tile at (100, 110) gets its lock at (130, 140). The lock keeps the tile's id, by which the
// tile shows it and the lock later clears the tile's locked flag.
obj_trace_lock* generateLock(engine::Game& game, obj_trace_selector& tile) {
  if (!tile.enabled) return nullptr;
  const double d = obj_trace_selector::kLockOffset;
  auto* lock = game.create<obj_trace_lock>(tile.x + d, tile.y + d, kLockDepth);
  lock->setSprite("spr_trace_lock_" + core::session(game).language);
  lock->imageIndex = lockFrame(tile.frame());
  lock->tile = tile.id();
  tile.locked = true;
  return lock;
}

void createLockIfRequired(engine::Game& game, obj_trace_selector& tile, const std::string& code, int index) {
  if (progress::isLockNeeded(game, code, index)) generateLock(game, tile);
}

void createUnlockLetterEffectIfRequired(engine::Game& game, obj_trace_selector& tile, const std::string& code,
                                        int index) {
  progress::LetterProgress* letter = letterOf(game, code, index);
  if (!letter || letter->status != progress::LetterStatus::JustUnlocked) return;
  auto& course = learn::courseState(game);
  obj_trace_lock* lock = generateLock(game, tile);
  // The status moves on before the key arrives, so building the grid again does not unlock the
  // same letter twice.
  letter->status = progress::LetterStatus::Unlocked;
  // A disabled tile has no lock: the key then has nothing to open and goes at once.
  course.learnAndTraceAlphabetKeyTarget = lock ? static_cast<std::int64_t>(lock->id()) : 0;
  // While the help is still to come no key is made here, since closing the help makes one.
  if (progress::gameProgress(game).getBool("mainGameHelp" + content::Lang(game)))
    game.create<learn::learnAndTraceKey>(kKeyStart, kKeyStart);
}

void createAnOpeningCharacterEffectIfRequired(engine::Game& game, obj_trace_selector& tile,
                                              const std::string& code, int index) {
  const progress::LetterProgress* letter = letterOf(game, code, index);
  if (!letter || (letter->status != progress::LetterStatus::Unlocked && letter->status != progress::LetterStatus::InProgress))
    return;
  tile.setTimer(obj_trace_selector::kBubbleTimer, game.frames(kBubbleStartSeconds));
  tile.setTimer(obj_trace_selector::kShrinkTimer, 1);
  auto& course = learn::courseState(game);
  // The flag is shared by the tiles, so several open letters start the sound once.
  if (progress::gameProgress(game).getBool("sound") && !course.learnAndTraceAlphabetBubbles) {
    course.learnAndTraceAlphabetBubbles = true;
    learn::startBubbleSound(game);
  }
}

}  // namespace tracing
