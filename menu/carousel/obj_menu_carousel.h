// obj_menuCarousel: the row of letter cards in the middle of the main menu and the strip of small
// letters below it. It builds the cards, does all their motion (glides, drags, the row's ends) and
// takes the presses on the row; a tap on the centred open card opens that letter.
#pragma once
#include <deque>
#include <vector>

#include "input/mtObj.h"

namespace menu {

class obj_carouselButton;
class obj_carouselScrollButton;

class obj_menuCarousel : public input::mtObj {
 public:
  static constexpr double kDepth = 110;
  static constexpr int kRefresh = 0, kBuild = 1;  // user events
  static constexpr double kButtonsSpace = 200;
  static constexpr double kTapReach = 75;  // how far from a card's box a tap still counts
  static constexpr double kDragThreshold = 8;
  static constexpr std::size_t kSamples = 5;

  std::vector<obj_carouselButton*> buttons;
  std::vector<obj_carouselScrollButton*> scrollButtons;
  int lettersCount = 0;
  int currentID = 0;
  int moveToID = -1;
  double buttonsY = 0, buttonsSpace = kButtonsSpace, scrollY = 0, scrollSpace = 0;
  bool isDragging = false;
  double dragStartX = -1, draggingX = -1;
  std::vector<double> beforeDragButtonsX;
  std::deque<double> dragVelocityList;
  bool hyperScroll = false;

  void onCreate() override;
  void onUser(int index) override;
  void onPressed() override;
  void onGlobalRelease() override;
  void onStep() override;
  void onEndStep() override;
  // The band behind the strip of small letters.
  void onDraw() override;
  // Its shape is the row of cards, widened by the reach of a tap.
  bool mtHit(double px, double py) const override;

  void glideTo(int k);
  void hidePlayBadges();
  // The open letter with the highest index, searched over the strip from the last letter down; -1 if none.
  int highestOpenLetter() const;
  // Presses on the strip letters arrive here.
  void stripPressed(int k);

  // The drag gesture, as the finger owning the carousel moves.
  void dragStart(double fingerX);
  void dragging(double fingerX);
  void dragEnd();

 private:
  double pressX_ = 0;
  bool tracking_ = false;
  int openOnRelease_ = -1;  // the card a press on it will open, when the finger lifts near where it went down
  void build();
  void refresh();
  bool inputPaused(bool checkGate = true) const;
};

}  // namespace menu
