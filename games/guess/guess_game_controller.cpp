/*
 * Runs the rounds of the guess game through one-shot timers, over the state that guessState shares
 * with the pictures, the letter and the door. onCreate arms kFirstRound; roundSetup then draws a
 * letter and two distractors, shuffles them into activeIndex and hands them to the pictures and to
 * the letter, whose own timers open the door. The right picture's win() arms kRoundEnd and
 * kVictory, and kVictory arms the next kRoundSetup. Letter values run from 1 to twice the alphabet
 * size n, where k and k + n are the two cases of one letter.
 */
#include "games/guess/guess_game_controller.h"

#include <algorithm>
#include <vector>

#include "audio/sound_playback.h"
#include "audio/voice_rule.h"
#include "content/alphabet.h"
#include "content/language_state.h"
#include "content/pictures.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/guess/guess_game_door.h"
#include "games/guess/guess_game_letter.h"
#include "games/guess/guess_game_picture.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "ui/cards/answer_marks.h"

namespace games {

namespace {
constexpr const char* kActivity = "match_letter_with_picture";
constexpr int kDrawLimit = 100000;  // tries before the distractors give up their rules (never with 3+ letters)

// The alphabet size by the language whose content is in use; 0 for a downloaded one.
int sizeOfCurrentMod(engine::Game& g) {
  const std::string& code = content::languageState(g).current_mod;
  return content::isBuiltIn(g, code) ? content::getAlphabetSize(g, code) : 0;
}
}  // namespace

void guessGameController::onCreate() {
  auto& g = game();
  auto& state = guessState(g);
  g.audio().stopAll();
  const int previous = sizeOfCurrentMod(g);
  // roundSetup redraws while its draw equals currentLetterIndex, so this start value is one the
  // first round will not use. 0 equals no candidate and rules nothing out.
  state.currentLetterIndex = previous > 0 ? g.irandomRange(1, previous) : 0;
  state.activeIndex.clear();
  // guessUpdateLetter makes the first roundSetup draw a letter; after that, win() sets it again.
  state.picturesBlocked = state.guessUpdateLetter = true;
  state.isCorrectLetterChecked = state.isWinningState = false;
  state.isDoorOpen = false;
  state.isAnimationEnded = true;
  state.guessPictureIndex = {-1, -1, -1};
  state.progressInMini2 = 0;
  setTimer(kFirstRound, 1);
}

void guessGameController::onTimer(int index) {
  auto& g = game();
  auto& state = guessState(g);
  switch (index) {
    case kFirstRound:
      firstRound();
      break;
    case kFirstPrompt:
      askForThePicture();
      break;
    case kRoundSetup:
      roundSetup();
      break;
    case kRoundEnd:
      // While activeIndex is empty, no slot counts as correct and get_active_letter_index gives 0.
      state.activeIndex.clear();
      state.picturesBlocked = true;
      g.each<ui::answerMark>([](ui::answerMark& m) { m.destroy(); });
      break;
    case kVictory:
      if (!soundOn(g)) {
        setTimer(kRoundSetup, g.frames(kQuietVictorySeconds));
      } else {
        const std::string name = "snd_victory_" + core::session(g).language;
        // The next round waits for the whole fanfare; with no length to go by,
        // kMissingVictorySeconds takes its place so that the rounds still go on.
        const int length = g.sounds().lengthFrames(name);
        if (length > 0) g.sounds().play(name, 1, audio::kPriorityPrompt);
        setTimer(kRoundSetup, length > 0 ? length : g.frames(kMissingVictorySeconds));
      }
      break;
    default:
      break;
  }
}

// Also the first closing of the help tip: whatever round was on is dropped and begun anew.
void guessGameController::firstRound() {
  auto& g = game();
  auto& state = guessState(g);
  // A timer left over would cut into the new round: a pending kRoundEnd, for one, would clear the
  // activeIndex filled below.
  for (int t : {kRoundSetup, kRoundEnd, kVictory, kFirstPrompt}) setTimer(t, -1);
  g.each<ui::answerMark>([](ui::answerMark& m) { m.destroy(); });
  if (auto* door = g.first<guessGameDoor>()) door->setTimer(guessGameDoor::kClose, -1);
  // A round dropped before its win has left guessUpdateLetter false, so its letter comes back with
  // newly drawn distractors.
  roundSetup();
  state.isCorrectLetterChecked = state.picturesBlocked = state.isWinningState = false;
  // Praise of the round dropped is let finish before the new round is asked for.
  if (const int wait = audio::framesUntilVoicesEnd(g); wait > 0)
    setTimer(kFirstPrompt, wait);
  else
    askForThePicture();
}

void guessGameController::askForThePicture() {
  auto& g = game();
  const int prompt = audio::playSound(g, "guess_the_picture_that_starts");
  // Replaces the kShowDelay set by takeLetter, so that the letter starts to grow when the prompt
  // has been spoken.
  if (auto* letter = g.first<guessGameActiveLetter>()) letter->setTimer(guessGameActiveLetter::kGrow, prompt);
}

void guessGameController::roundSetup() {
  auto& g = game();
  auto& state = guessState(g);
  const std::string& code = core::session(g).language;
  const int n = content::getAlphabetSize(game(), code);
  state.isCorrectLetterChecked = state.picturesBlocked = state.isWinningState = false;
  // Counts rounds begun, not rounds won: leaving during the second round sends 2.
  ++state.progressInMini2;
  std::vector<int> candidates;
  // With n = 26, letter 3 goes in as 3 and as 29.
  for (int k = 1; k <= n; ++k) candidates.push_back(k), candidates.push_back(k + n);
  std::shuffle(candidates.begin(), candidates.end(), g.rng());
  const int top = static_cast<int>(candidates.size()) - 1;
  if (state.guessUpdateLetter) {
    int c;
    // Only the very same value is refused, so a letter may return in its other case: 29 can follow
    // 3 when n = 26.
    do {
      c = candidates[g.irandom(top)];
    } while (c == state.currentLetterIndex);
    state.currentLetterIndex = c;
    state.guessUpdateLetter = false;
  }
  const int c = state.currentLetterIndex;
  int a = 0, b = 0;
  drawDistractors(candidates, c, a, b);
  state.activeIndex = {a, b, c};
  // Without this shuffle the right picture would sit in the third slot every round.
  std::shuffle(state.activeIndex.begin(), state.activeIndex.end(), g.rng());
  auto pictures = g.all<guessGamePicture>();
  for (auto* picture : pictures) {
    // The slot indexes both activeIndex and guessPictureIndex, so it has to be 0 to 2.
    const int k = picture->slot();
    const int number = letterNumber(state.activeIndex[k], n);
    const int pic = content::getLetterRandomPictureIndex(g, code, number);
    // Kept so that sayWord speaks the word of the picture shown, not of another one for the same
    // letter.
    state.guessPictureIndex[k] = pic;
    picture->takePicture(content::getPictureSprite(g, code, number, pic));
  }
  if (auto* letter = g.first<guessGameActiveLetter>()) letter->takeLetter(c);
}

// Two other letters, neither the round's letter in either case nor each other in either case; in the
// Russian alphabet never a letter whose words are kept away from the round's letter.
void guessGameController::drawDistractors(const std::vector<int>& candidates, int c, int& a, int& b) {
  auto& g = game();
  const std::string& code = core::session(g).language;
  const int n = content::getAlphabetSize(game(), code);
  const int top = static_cast<int>(candidates.size()) - 1;
  // With n = 26, 3 and 29 are the same letter, since 29 - 26 = 3; 3 and 4 are not.
  auto sameLetter = [n](int u, int v) { return u == v || u - n == v || v - n == u; };
  // Both are drawn afresh on each try, and a failed rule throws away the pair. If the tries run
  // out, a and b keep the last pair drawn.
  for (int tries = 0; tries < kDrawLimit; ++tries) {
    a = candidates[g.irandom(top)];
    b = candidates[g.irandom(top)];
    if (sameLetter(a, c) || sameLetter(b, c) || sameLetter(a, b)) continue;
    if (content::exclude_new_words(g, c, a, n) || content::exclude_new_words(g, c, b, n)) continue;
    return;
  }
  g.log().line("guess game: no distractors for letter " + std::to_string(c));
}

void guessGameController::onSceneStart() { sendMiniGameEvent(game(), kActivity, "enter"); }

void guessGameController::onSceneEnd() {
  game().audio().stopAll();
  sendMiniGameExit(game(), kActivity, guessState(game()).progressInMini2);
}

}  // namespace games
