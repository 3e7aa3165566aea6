/*
 * Builds a row of cards with a matching strip of tiles, then moves the whole row from onEndStep
 * alone. Presses, strip taps and the end of a drag only choose a target in moveToID; a running
 * drag only records finger positions. The end step turns either into card positions, and on
 * arrival copies the target into currentID and resets moveToID to -1. Card indexes start at 0,
 * while the letter numbers asked of progress and content start at 1.
 */
#include "menu/carousel/obj_menu_carousel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "art/menu_art.h"
#include "art/style.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/carousel/carousel_letters.h"
#include "menu/carousel/letter_opening.h"
#include "menu/carousel/obj_carousel_button.h"
#include "menu/carousel/obj_carousel_scroll_button.h"
#include "progress/progress_store.h"
#include "ui/overlays.h"

namespace menu {

namespace {
constexpr double kRowRise = 10, kStripDrop = 225, kStripMargin = 15;
constexpr double kStripScale = 0.15, kStripTarget = 0.21, kStripTargetNarrow = 0.186;
constexpr double kGlide = 0.5, kHyperGlide = 2.0 / 3.0, kArrived = 2;
constexpr double kVelocityDivisor = 5, kTieBreak = 10;

// Zero inside the box, otherwise the straight distance to its nearest edge or corner: a box from
// 100 to 200 and a point at 230 level with it give 30.
double boxDistance(const engine::Entity::Box& b, double px, double py) {
  const double dx = std::max({b.left - px, 0.0, px - b.right});
  const double dy = std::max({b.top - py, 0.0, py - b.bottom});
  return std::hypot(dx, dy);
}
}  // namespace

void obj_menuCarousel::onCreate() {
  auto& g = game();
  core::session(g).isLanguageMenuOpen = false;
  x = g.sceneWidth() / 2.0;
  buttonsY = g.sceneHeight() / 2.0 - kRowRise;
  y = buttonsY;
  scrollY = g.sceneHeight() / 2.0 + kStripDrop;
  build();
}

void obj_menuCarousel::onDraw() {
  // The tiles stand centred on the band; its shadow hangs below it.
  if (const engine::Sprite* band = game().sprites().find(art::kCarouselBand))
    game().draw().sprite(band, 0, game().sceneWidth() / 2.0, scrollY + art::style::kShadowOffset / 2.0);
}

bool obj_menuCarousel::mtHit(double px, double py) const {
  const double reach = art::kCardH / 2.0 * obj_carouselButton::kMaxScale + kTapReach;
  return py >= buttonsY - reach && py <= buttonsY + reach && px >= -kTapReach && px <= game().sceneWidth() + kTapReach;
}

// dragEnd passes false, so that a gate opened during the drag does not keep the row from settling
// on a card.
bool obj_menuCarousel::inputPaused(bool checkGate) const {
  auto& g = game();
  return core::session(g).isLanguageMenuOpen || ui::dimLayerUp(g) || ui::exitWindowUp(g) || (checkGate && ui::parentalGateUp(g));
}

void obj_menuCarousel::onUser(int index) {
  if (index == kBuild) build();
  if (index == kRefresh) refresh();
}

void obj_menuCarousel::build() {
  auto& g = game();
  for (auto* b : buttons) b->destroy();
  for (auto* s : scrollButtons) s->destroy();
  buttons.clear(), scrollButtons.clear();
  moveToID = -1;
  isDragging = false;

  const std::string code = carouselAlphabet(g);
  const engine::Sprite* letters = g.sprites().find(colourLetterSet(g));
  lettersCount = letters ? letters->frameCount() : 0;
  auto& progress = progress::gameProgress(g);
  // This return leaves both rows empty, which is why onEndStep and refresh check before they
  // index.
  if (lettersCount <= 0 || !progress.alphabet(code)) {
    // Nothing to show the child: start again from clean settings in the parents' corner.
    core::sd(g, "carousel: no alphabet for " + code);
    progress::clearMainSettings(g);
    core::room_goter(g, "pc_andr");
    return;
  }
  // Card 0 is the start when letters 1 to lettersCount - 1 are all completed; the first one that
  // is not makes the stored index the start.
  int start = 0;
  for (int n = 1; n <= lettersCount - 1; ++n) {
    const auto* letter = progress.letter(code, n);
    if (!letter || letter->status != progress::LetterStatus::Completed) {
      start = progress.getInt(code + "_last_letter");
      break;
    }
  }
  currentID = start;
  // In a scene 1024 wide with 26 letters each tile gets (1024 - 30) / 26, about 38.2 pixels, with
  // the first centred near 34.
  scrollSpace = (g.sceneWidth() - 2 * kStripMargin) / static_cast<double>(lettersCount);
  for (int k = 0; k < lettersCount; ++k) {
    auto* card = g.create<obj_carouselButton>(g.sceneWidth() / 2.0 + (k - start) * buttonsSpace, buttonsY,
                                              obj_carouselButton::kDepth, k);
    buttons.push_back(card);
  }
  for (int k = 0; k < lettersCount; ++k) {
    auto* strip = g.create<obj_carouselScrollButton>(kStripMargin + scrollSpace / 2 + k * scrollSpace, scrollY,
                                                     obj_carouselScrollButton::kDepth, k);
    strip->carousel = this;
    scrollButtons.push_back(strip);
  }
  refresh();
}

void obj_menuCarousel::refresh() {
  // The badge waits for the row to rest, while the strip below marks the target as soon as it is
  // chosen.
  if (moveToID < 0) {
    hidePlayBadges();
    if (currentID >= 0 && currentID < static_cast<int>(buttons.size())) buttons[currentID]->showPlay = true;
  }
  const int n = moveToID >= 0 ? moveToID : currentID;
  const core::LetterRecord* l = content::letterRecord(game(), carouselAlphabet(game()), n + 1);
  const bool narrow = l && l->narrowCard;
  for (auto* s : scrollButtons) {
    const double scale = s->realID == n ? (narrow ? kStripTargetNarrow : kStripTarget) : kStripScale;
    s->xscale = s->yscale = scale;
  }
}

// A k of -1, which highestOpenLetter can give, leaves no target, and refresh then puts the badge
// back on the current card.
void obj_menuCarousel::glideTo(int k) {
  moveToID = k;
  refresh();
}

void obj_menuCarousel::hidePlayBadges() {
  for (auto* b : buttons) b->showPlay = false, b->playScale = 0;
}

int obj_menuCarousel::highestOpenLetter() const {
  for (auto it = scrollButtons.rbegin(); it != scrollButtons.rend(); ++it)
    if ((*it)->isUnlocked) return (*it)->realID;
  return -1;
}

void obj_menuCarousel::onPressed() {
  auto& g = game();
  pressX_ = mt_mouse_x;
  tracking_ = true;
  if (inputPaused() || core::session(g).isMenuButtonsBlocked) return;
  auto* card = g.nearest<obj_carouselButton>(mt_mouse_x, mt_mouse_y);
  if (!card || boxDistance(card->bounds(), mt_mouse_x, mt_mouse_y) > kTapReach) return;
  hyperScroll = false;
  const int k = card->realID;
  // True for the card at rest in the centre and for one already gliding there; other cards, locked
  // ones included, are just brought to the centre.
  if ((k == currentID && moveToID < 0) || k == moveToID) {
    if (card->isUnlocked) {
      openOnRelease_ = k;  // a tap opens it; a swipe that starts on it scrolls
    } else {
      hidePlayBadges();
      glideTo(highestOpenLetter());
    }
  } else {
    hidePlayBadges();
    glideTo(k);
  }
}

void obj_menuCarousel::stripPressed(int k) {
  if (core::session(game()).isLanguageMenuOpen || moveToID == k || ui::exitWindowUp(game()) || ui::dimLayerUp(game())) return;
  hyperScroll = true;
  hidePlayBadges();
  const auto* strip = k >= 0 && k < static_cast<int>(scrollButtons.size()) ? scrollButtons[k] : nullptr;
  moveToID = strip && strip->isUnlocked ? k : highestOpenLetter();
  refresh();
}

void obj_menuCarousel::onStep() {
  if (!tracking_ || mt_devId_p < 0) return;
  if (isDragging)
    dragging(mt_mouse_x);
  else if (std::abs(mt_mouse_x - pressX_) > kDragThreshold)
    dragStart(mt_mouse_x);
}

void obj_menuCarousel::onGlobalRelease() {
  tracking_ = false;
  // Taken and cleared before any return, so a press that became a drag cannot open its card on a
  // later release.
  const int k = std::exchange(openOnRelease_, -1);
  if (isDragging) return dragEnd();
  auto& g = game();
  if (k < 0 || std::abs(mt_mouse_x - pressX_) > kDragThreshold || inputPaused() || core::session(g).isMenuButtonsBlocked)
    return;
  audio::playClick(g);
  openLetter(g, k);
  core::session(g).isMenuButtonsBlocked = true;
}

void obj_menuCarousel::dragStart(double fingerX) {
  if (inputPaused()) return;
  hidePlayBadges();
  dragVelocityList.clear();
  hyperScroll = false;
  moveToID = -1;
  // Measured from here and not from pressX_, so the row does not jump by the threshold when the
  // drag starts.
  draggingX = dragStartX = fingerX;
  beforeDragButtonsX.clear();
  for (auto* b : buttons) beforeDragButtonsX.push_back(b->x);
  isDragging = true;
}

void obj_menuCarousel::dragging(double fingerX) {
  auto& g = game();
  if (core::session(g).isLanguageMenuOpen || !isDragging || ui::dimLayerUp(g) || ui::parentalGateUp(g)) return;
  dragVelocityList.push_back(fingerX - draggingX);
  while (dragVelocityList.size() > kSamples) dragVelocityList.pop_front();
  draggingX = fingerX;
}

void obj_menuCarousel::dragEnd() {
  auto& g = game();
  isDragging = false;
  if (inputPaused(false)) return;
  hyperScroll = false;
  // Without any sample the way the finger went from the start decides the tie.
  const double v = dragVelocityList.empty() ? draggingX - dragStartX
                                            : std::accumulate(dragVelocityList.begin(), dragVelocityList.end(), 0.0) /
                                                  dragVelocityList.size() / kVelocityDivisor;
  dragVelocityList.clear();
  const double sign = v > 0 ? 1 : v < 0 ? -1 : 0;
  // Only the sign of v counts: it moves the search point 0.1 pixel off the centre, enough to
  // settle a tie between two cards.
  auto* nearest = g.nearest<obj_carouselButton>(g.sceneWidth() / 2.0 + sign / kTieBreak, buttonsY);
  if (nearest) glideTo(nearest->realID);
}

void obj_menuCarousel::onEndStep() {
  if (buttons.empty()) return;
  const double centre = game().sceneWidth() / 2.0;
  double move = 0;
  if (isDragging && beforeDragButtonsX.size() == buttons.size()) {
    // The row moves half as far as the finger: 100 pixels of finger give 50 of row.
    const double shift = (draggingX - dragStartX) / 2;
    // A shift that would take the first card right of the centre or the last one left of it is not
    // applied, and the row keeps its last position.
    if (beforeDragButtonsX.front() + shift <= centre && beforeDragButtonsX.back() + shift >= centre)
      for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->x = beforeDragButtonsX[i] + shift;
  }
  if (moveToID >= 0 && moveToID < static_cast<int>(buttons.size())) {
    auto* t = buttons[moveToID];
    if (std::abs(t->x - centre) > kArrived) {
      // At 0.5 a card 200 pixels away moves 100, 50, 25 and so on, and is within 2 pixels after
      // seven steps; at 2/3 five are enough.
      move = (centre - t->x) * (hyperScroll ? kHyperGlide : kGlide);
    } else {
      hyperScroll = false;
      t->x = centre;
      // Both indexes must change before refresh, which shows the badge only when there is no
      // target, and then on currentID.
      currentID = moveToID;
      moveToID = -1;
      refresh();
    }
  }
  // A row lying beyond one of its ends (a stored start past the last letter) is sent back to that
  // end card; once that card is the target the glide brings it home.
  const int last = static_cast<int>(buttons.size()) - 1;
  // In a scene 1024 wide with 26 letters, a stored start of 30 puts the last card at 512 - 1000 =
  // -488, so that card becomes the target. Testing moveToID in both branches lets the glide then
  // run instead of having its move zeroed at each step.
  if (buttons.front()->x + move > centre && moveToID != 0) {
    glideTo(0);
    move = 0;
  } else if (buttons.back()->x + move < centre && moveToID != last) {
    glideTo(last);
    move = 0;
  }
  for (auto* b : buttons) b->x += move;
}

}  // namespace menu
