/*
 * Drives the outline game through timers: a round draws three letter values, nextLetter hands them
 * out one by one, and a matched outline sets kNextLetter again. The lists in PlayState link it to
 * the outlines, which compare their slot with currentLetterIndex. When all three slots are used,
 * the same timer path ends the round and schedules the next.
 */
#include "games/play/play_game_controller.h"

#include <algorithm>
#include <string>

#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "games/play/play_game_outline.h"
#include "games/play/play_game_pouring.h"
#include "ui/cards/in_slot.h"
#include "ui/obj_hand_drag.h"

namespace games {

namespace {
constexpr const char* kActivity = "match_letter";
constexpr const char* kPraise[] = {"great", "how_clever", "i_am_impressed", "outstanding", "wonderful",
                                   "you_are_the_best"};
constexpr const char* kShuffle = "snd_learn_and_trace_shuffle";
constexpr const char* kIntroSecondPrompt = "connect_the_letters_with_their";
// In a scene 576 high the letter appears at y 320.
constexpr double kPouringX = 535, kPouringYShare = 1 / 1.8;  // of the scene height
constexpr double kPouringDepth = -5;
}  // namespace

// PlayState outlives the scene, so what an earlier visit left in it is cleared before a timer can
// use it. With the sound off the intro is skipped and the first round starts directly.
void playGameController::onCreate() {
  auto& g = game();
  auto& state = playState(g);
  g.audio().stopAll();
  state.activeLetters.clear();
  state.usedIndexes.clear();
  state.currentLetterIndex = -1;
  state.progressInMini1 = 0;
  if (soundOn(g))
    setTimer(kIntro, 1);
  else
    setTimer(kNewRound, 1);
  setTimer(kHint, g.frames(kHintFirstSeconds));
}

void playGameController::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kIntro:
      // The round's outlines stand while the intro speaks, so it never plays over an empty scene.
      newRound(false);
      // An intro asked for again while its second half speaks goes on from there, not from the top.
      if (audio::promptPlaying(g, kIntroSecondPrompt)) {
        setTimer(kNextLetter, audio::playSound(g, kIntroSecondPrompt));
        break;
      }
      setTimer(kIntroSecond, audio::playSound(g, "lets_play_with_the_letters"));
      break;
    case kIntroSecond:
      setTimer(kNextLetter, audio::playSound(g, kIntroSecondPrompt));
      break;
    case kNewRound:
      newRound(true);
      break;
    case kNextLetter:
      nextLetter();
      break;
    case kHint:
      showHint();
      // The hint sets its own timer again, so after the first wait it returns every 5 seconds
      // until a press on the letter cancels it.
      setTimer(kHint, g.frames(kHintSeconds));
      break;
    default:
      break;
  }
}

// Three different letter values, in either case (both cases of one letter may come together).
void playGameController::newRound(bool handOut) {
  auto& g = game();
  auto& state = playState(g);
  ++state.progressInMini1;
  const int n = content::getAlphabetSize(game(), core::session(g).language);
  std::vector<int> candidates;
  // With 26 letters the candidates are 1 to 52, and 27 stands for the lower-case form of letter 1.
  for (int k = 1; k <= n; ++k) candidates.push_back(k), candidates.push_back(k + n);
  std::shuffle(candidates.begin(), candidates.end(), g.rng());
  const int top = static_cast<int>(candidates.size()) - 1;
  int a, b, c;
  // Positions are drawn again until all three differ, which needs at least three candidates, so an
  // alphabet of two letters or more.
  do {
    a = g.irandom(top), b = g.irandom(top), c = g.irandom(top);
  } while (a == b || a == c || b == c);
  state.activeLetters = {candidates[a], candidates[b], candidates[c]};
  std::shuffle(state.activeLetters.begin(), state.activeLetters.end(), g.rng());
  for (int slot = 0; slot < 3; ++slot)
    if (auto* outline = ui::inSlot<playGameOutline>(g, slot)) outline->setLetter(state.activeLetters[slot]);
  // The intro passes false because its prompts set kNextLetter themselves, by the length of the
  // speech.
  if (handOut) setTimer(kNextLetter, 1);
}

// Three calls each hand out a letter; the fourth finds three used slots, closes the round and
// hands out nothing.
void playGameController::nextLetter() {
  auto& g = game();
  auto& state = playState(g);
  core::f_immersion_stop(g);
  if (state.usedIndexes.size() >= 3) {
    state.usedIndexes.clear();
    if (soundOn(g)) {
      const int praise = audio::playSound(g, kPraise[g.irandom(std::size(kPraise) - 1)]);
      g.sounds().play(kShuffle, kShuffleGain, audio::kPriorityPrompt);
      // The next letter's name waits for the praise as well as the shuffle.
      setTimer(kNewRound, std::max({praise, g.sounds().lengthFrames(kShuffle), audio::kNothingPlayed}));
    } else {
      setTimer(kNewRound, g.frames(kQuietRoundSeconds));
    }
    g.each<playGameOutline>([](playGameOutline& o) { o.fadeOut(); });
    return;
  }
  int slot;
  // At most two slots are used here, so a free one exists: with 0 and 2 used, the draw repeats
  // until it gives 1.
  do {
    slot = g.irandom(2);
  } while (std::find(state.usedIndexes.begin(), state.usedIndexes.end(), slot) != state.usedIndexes.end());
  state.usedIndexes.push_back(slot);
  // Only the outline of this slot will accept the letter created below.
  state.currentLetterIndex = slot;
  const int value = state.activeLetters[slot];
  auto* letter = g.create<playGamePouring>(kPouringX, g.sceneHeight() * kPouringYShare, kPouringDepth);
  letter->setLetter(value);
  audio::noteWord(
      g, audio::playLetterSound(g, letterNumber(value, content::getAlphabetSize(game(), core::session(g).language))));
}

// Between a match and the next letter there is nothing to drag, and before the first letter the
// slot is -1; the hint is then skipped.
void playGameController::showHint() {
  auto& g = game();
  auto* letter = g.first<playGamePouring>();
  auto* target = ui::inSlot<playGameOutline>(g, playState(g).currentLetterIndex);
  if (!letter || !target) return;
  ui::show_drag_hand(g, {letter->x, letter->y, target->centreX(), target->centreY()});
}

void playGameController::replayIntro() {
  auto& g = game();
  // A leftover tick of either timer would start another round or hand out a letter while the intro
  // speaks.
  setTimer(kNewRound, -1);
  setTimer(kNextLetter, -1);
  playState(g).usedIndexes.clear();
  playState(g).currentLetterIndex = -1;
  g.each<playGamePouring>([](playGamePouring& letter) { letter.destroy(); });
  ui::removeDragHands(g);
  setTimer(kIntro, 1);
}

void playGameController::onSceneStart() { sendMiniGameEvent(game(), kActivity, "enter"); }

// The counter rises with each newRound, so a replayed intro counts as one more round begun.
void playGameController::onSceneEnd() { sendMiniGameExit(game(), kActivity, playState(game()).progressInMini1); }

}  // namespace games
