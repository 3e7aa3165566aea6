// The letter carousel: where it starts, which letters are open, taps on cards and on the strip,
// drags with their ends, the glides and the unlock animation of a newly opened letter.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/carousel/obj_carousel_button.h"
#include "menu/carousel/obj_carousel_scroll_button.h"
#include "menu/carousel/obj_menu_carousel.h"
#include "tests/menu/menu_fixture.h"

namespace {

using namespace menu_test;
using progress::LetterStatus;

// The pointer is dereferenced unchecked, so call this only while the menu scene holds a carousel.
// After a scene change fetch it again instead of keeping the old reference.
menu::obj_menuCarousel& carousel(MenuGame& m) { return *m.first<menu::obj_menuCarousel>(); }

// Letters 1..n (1-based) of an alphabet get a status.
void setStatus(progress::GameProgress& p, const std::string& code, int from, int to, LetterStatus status) {
  // Both ends are included, and letter n belongs to card n - 1. With to below from the loop does
  // nothing, which is how a case with completedUpTo 0 leaves the statuses alone.
  for (int n = from; n <= to; ++n) p.letter(code, n)->status = status;
}

// Centre of strip letter k, counted from 0. With 26 letters the space is 994 / 26 = 38.23, so k =
// 0 gives about 34.1 and k = 25 about 989.9. The cast matters: whole-number division would give 38
// and put the last letter almost 6 units too far left.
double stripX(int k, int letters) {
  const double space = (1024 - 30) / static_cast<double>(letters);
  return 15 + space / 2 + k * space;
}

struct StartCase {
  const char* name;
  int completedUpTo;  // letters 1..this Completed
  // Counted from 0 like the cards, unlike completedUpTo: a stored 5 means card 5, which is letter
  // 6.
  int lastLetter;     // "en_last_letter"
  int centred;        // card at the centre once built
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase. It makes a failing case print its name instead of raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class CarouselStart : public testing::TestWithParam<StartCase> {};

TEST_P(CarouselStart, CentresTheStoredLetterUnlessAllButTheLastAreDone) {
  const StartCase c = GetParam();
  MenuGame m({.store = [&](progress::GameProgress& p) {
    // Opened first, completed second, because the later call overwrites the earlier one. In the
    // other order the case with 25 completed letters would have 1 to 8 set back to Unlocked.
    setStatus(p, "en", 1, 8, LetterStatus::Unlocked);
    setStatus(p, "en", 1, c.completedUpTo, LetterStatus::Completed);
    p.set("en_last_letter", c.lastLetter);
  }});
  m.step(1);
  auto& car = carousel(m);
  ASSERT_EQ(car.lettersCount, 26);
  EXPECT_EQ(car.currentID, c.centred);
  EXPECT_DOUBLE_EQ(car.buttons[c.centred]->x, 512);
  for (auto* card : car.buttons) EXPECT_EQ(card->showPlay, card->realID == c.centred) << card->realID;
  // 0.21 is the enlarged size of the strip letter that matches the centred card; the strip test
  // below expects 0.15 for one that is not selected.
  EXPECT_NEAR(car.scrollButtons[c.centred]->xscale, 0.21, 1e-9);
}

// With 25 of 26 letters completed the stored 7 is ignored and the row starts at card 0; with 4
// completed the stored 5 still counts. The lambda turns the name into the test's suffix, so names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Stores, CarouselStart,
                         testing::Values(StartCase{"allButLastDone", 25, 7, 0}, StartCase{"stored", 0, 5, 5},
                                         StartCase{"partlyDone", 4, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cards run from 0 to 25, so a stored 26 leaves the centre empty at first. The row then has to
// glide one place back to card 25, and the badge appears once that card has arrived.
TEST(CarouselStart, PastTheLastCardNoBadgeAndTheRowGlidesBack) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("en_last_letter", 26); }});
  m.step(1);
  auto& car = carousel(m);
  for (auto* card : car.buttons) EXPECT_FALSE(card->showPlay);
  m.step(30);
  EXPECT_EQ(car.currentID, 25);
  EXPECT_DOUBLE_EQ(car.buttons[25]->x, 512);
  EXPECT_TRUE(car.buttons[25]->showPlay);
}

// The store is left fresh here, so it is the session flag alone that opens the cards and the
// strip, whatever statuses the letters have.
TEST(CarouselLetters, LockOffOpensEveryLetter) {
  MenuGame m({.session = [](core::Session& s) { s.lck = false; }});
  m.step(1);
  for (auto* card : carousel(m).buttons) {
    EXPECT_TRUE(card->isUnlocked);
    EXPECT_EQ(card->letterSpr, "spr_new_letters_en");
  }
  for (auto* s : carousel(m).scrollButtons) EXPECT_EQ(s->sprite->name, "spr_strip_letters_en");
}

TEST(CarouselLetters, LockedLettersAreGrey) {
  MenuGame m;  // a fresh store: only the first letter is open
  m.step(1);
  auto& car = carousel(m);
  EXPECT_TRUE(car.buttons[0]->isUnlocked);
  EXPECT_FALSE(car.buttons[1]->isUnlocked);
  EXPECT_EQ(car.buttons[1]->letterSpr, "spr_new_letters_gray_en");
  EXPECT_EQ(car.scrollButtons[1]->sprite->name, "spr_strip_letters_gray_en");
}

// Letters 1 to 3 are open and card 5 is centred. The tap must send the row to card 2, the last
// open one, and must neither open letter 6 nor change its status.
TEST(CarouselTaps, TheCentredLockedCardGlidesToTheLastOpenLetter) {
  MenuGame m({.store = [](progress::GameProgress& p) {
    setStatus(p, "en", 1, 3, LetterStatus::Unlocked);
    p.set("en_last_letter", 5);  // letter 6 is locked
  }});
  m.step(1);
  m.tap(kCentreX, kCardsY);
  // Two steps carry a tap through press and lift. One step is not enough to open a letter, as the
  // test of the centred open card shows.
  m.step(2);
  auto& car = carousel(m);
  EXPECT_EQ(car.moveToID, 2);
  m.step(30);
  EXPECT_EQ(car.currentID, 2);
  EXPECT_FALSE(m.session().isMenuButtonsBlocked);
  EXPECT_EQ(m.progress().letter("en", 6)->status, LetterStatus::Locked);
}

// Cards stand 200 units apart, so card 1 starts at 712. The second tap comes before the glide ends
// and must already count as opening the letter, without waiting for the card to reach the centre.
TEST(CarouselTaps, ASideCardGlidesInAndASecondTapOpensItOnTheWay) {
  MenuGame m({.store = [](progress::GameProgress& p) { setStatus(p, "en", 1, 3, LetterStatus::Unlocked); }});
  m.step(1);
  auto& car = carousel(m);
  m.tap(712, kCardsY);
  m.step(2);
  EXPECT_EQ(car.moveToID, 1);
  for (auto* card : car.buttons) EXPECT_FALSE(card->showPlay);
  // Guards the test itself: had the card already arrived, the second tap would be an ordinary tap
  // on a centred card and prove nothing about the glide.
  EXPECT_GT(std::abs(car.buttons[1]->x - 512), 2) << "still gliding";
  // Forgets the sounds of the first tap, so that the count below covers the second one alone.
  m.clearPlays();
  // The card is moving, so the tap aims at its present x and not at a fixed place.
  m.tap(car.buttons[1]->x, kCardsY);
  m.step(2);
  EXPECT_EQ(m.playCount("snd_button_click"), 1);
  EXPECT_TRUE(m.session().isMenuButtonsBlocked);
  EXPECT_EQ(m.progress().letter("en", 2)->status, LetterStatus::InProgress);
  // Card 1 is stored while the status above is read from letter 2: the same letter, counted from 0
  // and from 1.
  EXPECT_EQ(m.progress().getInt("en_last_letter"), 1);
}

TEST(CarouselTaps, TheCentredOpenCardOpensTheCourse) {
  MenuGame m;
  m.step(1);
  m.tap(kCentreX, kCardsY);
  m.step(1);
  EXPECT_FALSE(m.session().isMenuButtonsBlocked) << "it opens when the finger lifts";
  m.step(1);
  EXPECT_TRUE(m.session().isMenuButtonsBlocked);
  m.step(40);
  EXPECT_NE(m.scene(), "newMainMenu");
}

// Children swipe from the big card: a swipe that starts on the centred card scrolls the row, only
// a finger lifted near where it went down opens the letter.
TEST(CarouselTaps, ASwipeFromTheCentredCardScrollsAndOnlyATapOpens) {
  // The 6 units of the second case are a finger's wobble and must still open the letter. The 300
  // units of the third move the row by about half as much, more than half of the 200 between two
  // cards, so another card comes to the centre.
  const struct {
    const char* name;
    double liftX;
    bool opens;
  } cases[] = {
      {"tap", kCentreX, true},
      {"lifted a little aside", kCentreX + 6, true},
      {"swipe left", kCentreX - 300, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuGame m({.store = [](progress::GameProgress& p) { setStatus(p, "en", 1, 5, LetterStatus::Unlocked); }});
    m.step(1);
    auto& car = carousel(m);
    ASSERT_EQ(car.currentID, 0);
    m.t().down(0, kCentreX, kCardsY);
    m.step(1);
    // Ten equal moves, one a frame: 30 units each for the swipe, 0.6 for the wobble. The last one
    // already reaches liftX, so the lift adds no movement.
    for (int k = 1; k <= 10; ++k) {
      m.t().move(0, static_cast<float>(kCentreX + (c.liftX - kCentreX) * k / 10), kCardsY);
      m.step(1);
    }
    m.t().up(0, static_cast<float>(c.liftX), kCardsY);
    m.step(1);
    EXPECT_EQ(m.session().isMenuButtonsBlocked, c.opens);
    // An opened letter is about to leave the menu, so the checks on the scene and the resting card
    // make sense for the swipe alone.
    if (c.opens) continue;
    m.step(60);
    EXPECT_EQ(m.scene(), "newMainMenu");
    EXPECT_GT(car.currentID, 0) << "the row moved on";
  }
}

TEST(CarouselTaps, FarFromEveryCardNothingHappens) {
  MenuGame m({.store = [](progress::GameProgress& p) { setStatus(p, "en", 1, 5, LetterStatus::Unlocked); }});
  m.step(1);
  auto& car = carousel(m);
  m.tap(912, 450);  // inside the row's touch area, over 75 units below the small card there
  m.step(2);
  // -1 means that no glide is under way.
  EXPECT_EQ(car.moveToID, -1);
  EXPECT_EQ(car.currentID, 0);
  EXPECT_TRUE(car.buttons[0]->showPlay);
}

// The same tap on card 1 starts a glide when the menu is free; here the flag is set before the
// finger goes down and the tap must leave no target behind.
TEST(CarouselTaps, IgnoredWhileTheMenuIsBlocked) {
  MenuGame m({.store = [](progress::GameProgress& p) { setStatus(p, "en", 1, 5, LetterStatus::Unlocked); }});
  m.step(1);
  m.session().isMenuButtonsBlocked = true;
  m.tap(712, kCardsY);
  m.step(2);
  EXPECT_EQ(carousel(m).moveToID, -1);
}

// Distance of the glide target from the centre, frame after frame, from the frame after the tap.
std::vector<double> glide(MenuGame& m, double tapX, double tapY, int target, int frames) {
  m.tap(tapX, tapY);
  m.step(1);
  std::vector<double> out;
  for (int f = 0; f < frames; ++f) {
    // Read before the step, so the first entry is the distance one step after the tap and the
    // following ones are a frame apart.
    out.push_back(std::abs(carousel(m).buttons[target]->x - 512));
    m.step(1);
  }
  return out;
}

// From 200 units away a card tap would leave 100, 50, 25 and a strip tap 66.7, 22.2, 7.4. The test
// compares neighbouring frames, so it does not depend on the frame in which the glide begins.
TEST(CarouselGlide, FromACardHalfFromTheStripTwoThirdsOfTheWayPerFrame) {
  auto opened = [](progress::GameProgress& p) { setStatus(p, "en", 1, 10, LetterStatus::Unlocked); };
  MenuGame byCard({.store = opened});
  byCard.step(1);
  const auto card = glide(byCard, 712, kCardsY, 1, 4);
  // A second game, because the first row has already left card 0 and both glides must start from
  // the same place.
  MenuGame byStrip({.store = opened});
  byStrip.step(1);
  const auto strip = glide(byStrip, stripX(1, 26), kStripY, 1, 4);
  for (std::size_t i = 1; i < card.size(); ++i) {
    EXPECT_NEAR(card[i], card[i - 1] / 2, 1e-6) << i;
    EXPECT_NEAR(strip[i], strip[i - 1] / 3, 1e-6) << i;
  }
  byCard.step(20);
  EXPECT_EQ(carousel(byCard).currentID, 1);
  // Halving alone would still leave about a hundred-thousandth of a unit after these frames, so an
  // exact 512 shows that the glide snaps to its target at the end.
  EXPECT_DOUBLE_EQ(carousel(byCard).buttons[1]->x, 512) << "the target lands exactly on the centre";
}

TEST(CarouselStrip, ALockedStripLetterGlidesToTheLastOpenOne) {
  MenuGame m({.store = [](progress::GameProgress& p) { setStatus(p, "en", 1, 4, LetterStatus::Unlocked); }});
  m.step(1);
  m.tap(stripX(20, 26), kStripY);
  m.step(2);
  auto& car = carousel(m);
  EXPECT_EQ(car.moveToID, 3);
  EXPECT_TRUE(car.hyperScroll);
  // The strip letter that grows is the one the row is heading for, not the locked one under the
  // finger.
  EXPECT_NEAR(car.scrollButtons[3]->xscale, 0.21, 1e-9);
  EXPECT_NEAR(car.scrollButtons[20]->xscale, 0.15, 1e-9);
}

// Letters 25 and 26 stop at 0.186 while their neighbours 24 and 27 reach 0.21, which pins both
// edges of the exception. The lock is off because a tap on a locked letter would send the row
// elsewhere and enlarge another one.
TEST(CarouselStrip, RussianWideLettersGrowLess) {
  struct Case {
    int k;
    double scale;
  };
  for (const Case c : {Case{25, 0.186}, Case{26, 0.186}, Case{24, 0.21}, Case{27, 0.21}}) {
    MenuGame m({.store = [](progress::GameProgress& p) { p.set("language", "ru"); },
                .session = [](core::Session& s) { s.lck = false; }});
    m.step(1);
    ASSERT_EQ(carousel(m).lettersCount, 33);
    m.tap(stripX(c.k, 33), kStripY);
    m.step(2);
    EXPECT_EQ(carousel(m).moveToID, c.k);
    EXPECT_NEAR(carousel(m).scrollButtons[c.k]->xscale, c.scale, 1e-9) << c.k;
  }
}

// Presses at x0, moves the finger in steps to x1 and lifts it there. A press on the row already
// acts as a tap (on the centred card it opens the letter), so the menu is blocked, which stops
// taps but not drags.
void drag(MenuGame& m, double x0, double x1, int steps) {
  // The flag stays set after the drag. A test that wants to tap afterwards has to clear it first.
  m.session().isMenuButtonsBlocked = true;
  m.t().down(0, static_cast<float>(x0), kCardsY);
  m.step(1);
  for (int i = 1; i <= steps; ++i) {
    m.t().move(0, static_cast<float>(x0 + (x1 - x0) * i / steps), kCardsY);
    m.step(1);
  }
  m.t().up(0, static_cast<float>(x1), kCardsY);
  m.step(1);
}

TEST(CarouselDrag, TheRowFollowsAtHalfSpeedAndComesToRestOnACard) {
  struct Case {
    int start;
    double to;  // where the finger is lifted; the drag starts at 482 or 542, 30 units from the press
    int rest;
  };
  const Case cases[] = {
      {0, 182, 1},  // the row moves 150 left: card 1 is nearest the centre
      {0, 282, 0},  // 100 left: cards 0 and 1 equally near, the finger went left: card 0
      {1, 742, 1},  // 100 right from card 1: equally near, the finger went right: card 1
  };
  for (const Case& c : cases) {
    MenuGame m({.store = [&](progress::GameProgress& p) {
      setStatus(p, "en", 1, 5, LetterStatus::Unlocked);
      p.set("en_last_letter", c.start);
    }});
    m.step(1);
    auto& car = carousel(m);
    // The first move goes 30 units towards the side where the finger will be lifted, enough to
    // turn the press into a drag.
    const double startX = c.to < 512 ? 482 : 542;
    m.session().isMenuButtonsBlocked = true;  // the press would open the centred letter
    m.t().down(0, 512, kCardsY);
    m.step(1);
    m.t().move(0, static_cast<float>(startX), kCardsY);
    m.step(1);
    ASSERT_TRUE(car.isDragging);
    // The drag counts from where it was recognised, not from the press, so those first 30 units do
    // not move the row.
    EXPECT_DOUBLE_EQ(car.dragStartX, startX);
    for (int i = 1; i <= 5; ++i) {
      m.t().move(0, static_cast<float>(startX + (c.to - startX) * i / 5), kCardsY);
      m.step(1);
    }
    // In the first case the finger goes from 482 to 182, so card 0 stands at 512 - 150 = 362 and
    // card 1 at 562. Card 1 is 50 from the centre against 150, and the row comes to rest there.
    EXPECT_NEAR(car.buttons[c.start]->x, 512 + (c.to - startX) / 2, 1e-6);
    for (auto* card : car.buttons) EXPECT_FALSE(card->showPlay);
    m.t().up(0, static_cast<float>(c.to), kCardsY);
    m.step(1);
    EXPECT_FALSE(car.isDragging);
    // The target is chosen in the frame of the lift; currentID is checked after the glide has had
    // time to finish.
    EXPECT_EQ(car.moveToID, c.rest) << c.to;
    m.step(30);
    EXPECT_EQ(car.currentID, c.rest);
  }
}

// At half speed these pulls would shift the row by well over 100 units. The end card must stay
// exactly on the centre instead, so no empty place opens beside it.
TEST(CarouselDrag, StopsFollowingPastEitherEnd) {
  MenuGame m({.store = [](progress::GameProgress& p) { setStatus(p, "en", 1, 5, LetterStatus::Unlocked); }});
  m.step(1);
  auto& car = carousel(m);
  drag(m, 512, 800, 10);  // pulls the first card right of the centre
  EXPECT_DOUBLE_EQ(car.buttons[0]->x, 512);
  m.step(30);
  EXPECT_EQ(car.currentID, 0);

  // From the last card, a pull to the left.
  car.glideTo(25);
  // Card 25 could not be reached with a tap: the drag above left the menu blocked and letter 26 is
  // locked. That is why the glide was asked for directly.
  m.step(30);
  ASSERT_EQ(car.currentID, 25);
  drag(m, 512, 200, 10);
  EXPECT_DOUBLE_EQ(car.buttons[25]->x, 512);
}

TEST(CarouselUnlock, TheNewLetterTurnsFromGreyToColourOnce) {
  MenuGame m({.store =
                  [](progress::GameProgress& p) {
                    setStatus(p, "en", 1, 1, LetterStatus::Completed);
                    setStatus(p, "en", 2, 2, LetterStatus::Unlocked);
                    p.set("en_last_letter", 1);
                  },
              .session = [](core::Session& s) { s.letterToUnlock = 2; }});
  m.step(1);
  auto* card = carousel(m).buttons[1];
  // The session counts letters from 1, so 2 means card 1. The value is taken back to -1 as soon as
  // the card has it, which is what keeps the animation from running again on a later visit.
  EXPECT_EQ(m.session().letterToUnlock, -1);
  EXPECT_EQ(card->letterSpr, "spr_new_letters_gray_en");
  // Together with the first step this makes 60 frames in which the card waits, grey and at full
  // size, before it starts to turn.
  m.step(59);
  EXPECT_EQ(card->letterSpr, "spr_new_letters_gray_en");
  EXPECT_DOUBLE_EQ(card->letterXScale, 1);
  // It shrinks to almost nothing, comes back in colour and ends at its own size.
  double smallest = 1;
  int frames = 0;
  // The first three rounds run regardless, since neither fade may have begun yet and the loop
  // would end at once. The limit of 200 stops a card that never finishes from hanging the test.
  while ((card->doFadeOut || card->doFadeIn || frames < 3) && frames < 200) {
    m.step(1), ++frames;
    // The letter's own scale times the card's, since the letter is to shrink to almost nothing
    // whatever size its card has.
    smallest = std::min(smallest, card->letterXScale * card->cardScale());
    // The sprite must be swapped before the letter grows again, or the child would see the grey
    // one come back.
    if (card->doFadeIn) {
      EXPECT_EQ(card->letterSpr, "spr_new_letters_en");
    }
  }
  EXPECT_LE(smallest, 0.03 + 1e-9);
  EXPECT_EQ(card->letterSpr, "spr_new_letters_en");
  EXPECT_DOUBLE_EQ(card->letterXScale, 1);

  // Leaving and returning builds the menu anew. The old card pointer must not be used after this,
  // so the card is fetched again below.
  m.game().gotoScene("reviewRoom");
  m.step(1);
  m.game().gotoScene("newMainMenu");
  m.step(2);
  auto* again = carousel(m).buttons[1];
  EXPECT_EQ(again->letterSpr, "spr_new_letters_en");
  // Longer than the 60 frames the first animation waited, so a repeated one would have begun by
  // now.
  m.step(70);
  EXPECT_FALSE(again->doFadeOut);
}

TEST(CarouselUnlock, ALetterCompletedInPlaceShowsTheNextCardOpening) {
  MenuGame m({.store = [](progress::GameProgress& p) {
    setStatus(p, "en", 1, 2, LetterStatus::Completed);
    setStatus(p, "en", 3, 3, LetterStatus::InProgress);
    // With all ten medals present, letter 3 has nothing left to do. The tap therefore completes it
    // in the menu instead of opening its course, and letter 4 becomes the new one.
    for (int slot = 1; slot <= 10; ++slot) p.letter("en", 3)->medal[slot] = 1;
    p.set("en_last_letter", 2);
  }});
  m.step(1);
  ASSERT_EQ(carousel(m).currentID, 2);
  m.tap(kCentreX, kCardsY);
  m.step(40);
  ASSERT_EQ(m.scene(), "newMainMenu") << "completed where the child is";
  EXPECT_EQ(m.progress().letter("en", 3)->status, LetterStatus::Completed);
  EXPECT_EQ(m.progress().letter("en", 4)->status, LetterStatus::JustUnlocked);
  auto* next = carousel(m).buttons[3];
  EXPECT_EQ(m.session().letterToUnlock, -1) << "taken by the card that shows it";
  EXPECT_EQ(next->letterSpr, "spr_new_letters_gray_en");
  EXPECT_TRUE(carousel(m).scrollButtons[3]->isUnlocked) << "the strip shows it open at once";
  int frames = 0;
  while (!next->doFadeOut && frames < 120) m.step(1), ++frames;
  EXPECT_TRUE(next->doFadeOut) << "the next card turns from grey to colour";
}

// Back in the menu after the 24th letter: the row rests far along, every letter done shows in
// colour, the 25th turns to colour, the strip glides the whole row both ways, and a tap opens it.
TEST(CarouselUnlock, AfterTwentyFourLettersTheTwentyFifthOpens) {
  MenuGame m({.store =
                  [](progress::GameProgress& p) {
                    setStatus(p, "en", 1, 24, LetterStatus::Completed);
                    setStatus(p, "en", 25, 25, LetterStatus::JustUnlocked);
                    p.set("en_last_letter", 24);
                  },
              .session = [](core::Session& s) { s.letterToUnlock = 25; }});
  m.step(1);
  auto& car = carousel(m);
  ASSERT_EQ(car.currentID, 24);
  EXPECT_DOUBLE_EQ(car.buttons[24]->x, 512);
  // 24 places of 200 units to the left of the centre: 512 - 4800 = -4288.
  EXPECT_DOUBLE_EQ(car.buttons[0]->x, 512 - 24 * 200);
  EXPECT_TRUE(car.buttons[24]->showPlay);
  EXPECT_NEAR(car.scrollButtons[24]->xscale, 0.21, 1e-9);
  for (int k = 0; k < 26; ++k) {
    // Cards more than three places from the centre are hidden. With card 24 centred, that leaves
    // 21 to 25 visible.
    EXPECT_EQ(car.buttons[k]->visible, std::abs(k - 24) <= 3) << "card " << k;
    EXPECT_EQ(car.scrollButtons[k]->isUnlocked, k <= 24) << "strip letter " << k;
  }
  for (int k = 0; k < 24; ++k) {
    EXPECT_TRUE(car.buttons[k]->isUnlocked) << k;
    EXPECT_EQ(car.buttons[k]->letterSpr, "spr_new_letters_en") << k;
  }
  EXPECT_FALSE(car.buttons[25]->isUnlocked);
  EXPECT_EQ(car.buttons[25]->letterSpr, "spr_new_letters_gray_en");
  auto* next = car.buttons[24];
  EXPECT_EQ(next->letterSpr, "spr_new_letters_gray_en") << "grey until it turns";
  // Waits first for the fade-in to begin and then for it to end. Both loops share one counter, so
  // the limits are 200 frames and 400 in total.
  int frames = 0;
  while (!next->doFadeIn && frames < 200) m.step(1), ++frames;
  while (next->doFadeIn && frames < 400) m.step(1), ++frames;
  EXPECT_EQ(next->letterSpr, "spr_new_letters_en");
  EXPECT_DOUBLE_EQ(next->letterXScale, 1);

  m.tap(stripX(0, 26), kStripY);  // all the way back to the first letter
  m.step(30);
  EXPECT_EQ(car.currentID, 0);
  EXPECT_DOUBLE_EQ(car.buttons[0]->x, 512);
  // The target lands exactly, but the far end of the row may trail by a small rest of the glide,
  // hence the tolerance of 3 around 5312.
  EXPECT_NEAR(car.buttons[24]->x, 512 + 24 * 200, 3);
  m.tap(stripX(25, 26), kStripY);  // the locked last letter: the row goes to the last open one
  m.step(30);
  EXPECT_EQ(car.currentID, 24);
  EXPECT_DOUBLE_EQ(car.buttons[24]->x, 512);

  m.tap(kCentreX, kCardsY);
  m.step(40);
  EXPECT_EQ(m.scene(), "learnAndTraceFirstStage");
  EXPECT_EQ(m.progress().letter("en", 25)->status, LetterStatus::InProgress);
  EXPECT_EQ(m.progress().getInt("en_last_letter"), 24);
  // Opening letter 25 must not open the one after it.
  EXPECT_EQ(m.progress().letter("en", 26)->status, LetterStatus::Locked);
}

// Taking the alphabet away leaves the carousel nothing to build from. The scene still reads as the
// menu right after construction and changes during the next step; the counter going from 7 to 1
// shows that the settings were reset. There may be no carousel here, so the test does not ask for
// one.
TEST(CarouselBuild, WithoutTheAlphabetTheSettingsResetAndTheParentsCornerOpens) {
  MenuGame m({.store = [](progress::GameProgress& p) {
    p.alphabets.erase("en");
    p.set("startCounter", 7);
  }});
  EXPECT_EQ(m.scene(), "newMainMenu");
  m.step(1);
  EXPECT_EQ(m.scene(), "pc_andr");
  EXPECT_EQ(m.progress().getInt("startCounter"), 1);
}

TEST(CarouselBuild, ADownloadedLanguageShowsTheEnglishAlphabet) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("language", "fr"); }});
  m.step(1);
  EXPECT_EQ(m.scene(), "newMainMenu");
  EXPECT_EQ(carousel(m).lettersCount, 26);
}

}  // namespace
