/*
 * Draws one tall page for checking a language's content by eye: its letters in their drawn forms,
 * its sprite sets frame by frame, and its letter pictures with their words. startContentSheet
 * picks the alphabet to show, registers a scene holding a single ContentSheet and starts it. On
 * each draw the entity asks the content functions and the sprite library afresh and lays the page
 * out from top to bottom, each section starting where the one above ended. Sprites go through fit,
 * which puts a red box where one is missing, so gaps show on the page instead of stopping it.
 */
#include "art/content_sheet.h"

#include <algorithm>

#include "art/style.h"
#include "content/alphabet.h"
#include "content/pack_words.h"
#include "content/pictures.h"
#include "core/session.h"

namespace art {

namespace {

constexpr const char* kSheetScene = "contentSheet";
constexpr double kMargin = 20;
constexpr int kLetterColumns = 3;
// A letter's six sprites span 6 * 74 = 444 units centred from x + 110, so they end near x + 517; a
// column must be at least that wide.
constexpr double kLetterRow = 84, kLetterCell = 74;
constexpr double kSetRow = 74;
constexpr int kPictureColumns = 12;
constexpr double kPictureRow = 142, kPictureBox = 100;

class ContentSheet : public engine::Entity {
 public:
  // code: the language named on the sheet; shown: the alphabet it shows (a pack's built-in one).
  ContentSheet(std::string code, std::string shown) : code_(std::move(code)), shown_(std::move(shown)) {}

  void onDraw() override {
    auto& d = game().draw();
    d.rect(0, 0, kSheetWidth, kSheetHeight, {214, 236, 250, 255});
    // An alphabet that is not built in counts as 0 letters: the letter and picture sections stay
    // empty, but the sprite sets are still drawn.
    const int letters = content::isBuiltIn(game(), shown_) ? content::getAlphabetSize(game(), shown_) : 0;
    int pictures = 0;
    for (int i = 1; i <= letters; ++i) pictures += content::getLetterPicturesNumber(game(), shown_, i);
    text(kMargin, 30, code_ + ": " + std::to_string(letters) + " letters, " + std::to_string(pictures) + " pictures",
         style::kLabelSize, true);
    text(kSheetWidth - kMargin, 30, "orange frame: the picture only stands in for its word (\u2248 what it shows)",
         style::kSmallSize, false, engine::HAlign::Right, style::kOrange);
    // With 26 letters the first section takes 9 rows of 84, so the sets start at 70 + 756 + 16 =
    // 842. A taller row pushes down all that follows, and kSheetHeight has to leave room for it.
    double y = 70;
    y = drawLetters(y, letters) + 16;
    y = drawSets(y) + 16;
    drawPictures(y, letters);
  }

 private:
  std::string code_, shown_;

  void text(double x, double y, const std::string& s, int size, bool bold = false,
            engine::HAlign align = engine::HAlign::Left, platform::Rgba colour = style::kInk) {
    engine::TextLook look;
    look.size = size, look.bold = bold, look.color = colour, look.halign = align;
    game().draw().text(x, y, s, look);
  }

  // A sprite scaled to fit a box centred on (x, y); a red box with its name where it is missing.
  void fit(const std::string& name, int frame, double x, double y, double box) {
    // "none" marks an empty sprite name, "?" a name without a sprite or with too few frames.
    const engine::Sprite* s = name.empty() ? nullptr : game().sprites().find(name);
    if (!s || frame >= s->frameCount()) {
      game().draw().roundRect(x - box / 2, y - box / 2, x + box / 2, y + box / 2, 6, style::kRed, 0.35);
      text(x, y, name.empty() ? "none" : "?", style::kSmallSize, true, engine::HAlign::Centre, style::kRed);
      return;
    }
    const double scale = box / std::max(s->width(), s->height());
    // Cancels the sprite's own origin, so corner-placed and centred sprites both land with their
    // middle on (x, y). A 200 by 100 sprite with origin (0, 0) in a box of 100 gets scale 0.5 and
    // is drawn at (x - 50, y - 25).
    const double cx = x + (s->xorigin - s->width() / 2.0) * scale, cy = y + (s->yorigin - s->height() / 2.0) * scale;
    game().draw().sprite(s, frame, cx, cy, scale, scale);
  }

  double drawLetters(double top, int letters) {
    const double columnWidth = (kSheetWidth - 2 * kMargin) / kLetterColumns;
    // Rounded up, and filled column by column: 26 letters give 9 rows, so letter 10 opens the
    // second column.
    const int rows = (letters + kLetterColumns - 1) / kLetterColumns;
    for (int i = 1; i <= letters; ++i) {
      const int row = (i - 1) % std::max(1, rows), column = (i - 1) / std::max(1, rows);
      const double x = kMargin + column * columnWidth, y = top + row * kLetterRow + kLetterRow / 2;
      text(x + 26, y, std::to_string(i), style::kSmallSize, false, engine::HAlign::Right);
      text(x + 34, y, content::getLetterEvent(game(), shown_, i), style::kBodySize, true);
      double cx = x + 110;
      for (bool upper : {true, false})
        for (int kind = 1; kind <= 3; ++kind, cx += kLetterCell)
          fit(content::getLetter(game(), shown_, i, upper, kind), 0, cx, y, kLetterCell - 4);
    }
    return top + rows * kLetterRow;
  }

  double drawSets(double top) {
    const char* sets[] = {"spr_letters_", "spr_new_letters_", "spr_new_letters_gray_", "spr_trace_selector_",
                          "spr_trace_lock_"};
    double y = top;
    for (const char* set : sets) {
      const std::string name = set + shown_;
      const engine::Sprite* s = game().sprites().find(name);
      text(kMargin, y + 10, name, style::kSmallSize);
      const int frames = s ? s->frameCount() : 0;
      // Long sets shrink their cells to stay on one line within the margins.
      const double cell = frames ? std::min(kSetRow, (kSheetWidth - 2 * kMargin) / frames) : kSetRow;
      // At least one pass, so that a missing set still shows its red box.
      for (int f = 0; f < std::max(frames, 1); ++f)
        fit(name, f, kMargin + cell * (f + 0.5), y + 20 + kSetRow / 2, cell - 3);
      y += kSetRow + 28;
    }
    return y;
  }

  void drawPictures(double top, int letters) {
    const double cell = (kSheetWidth - 2 * kMargin) / kPictureColumns;
    // Runs on across letters, so pictures flow without a break: k = 13 falls in the second row,
    // second column.
    int k = 0;
    for (int i = 1; i <= letters; ++i)
      for (int slot = 1, n = content::getLetterPicturesNumber(game(), shown_, i); slot <= n; ++slot, ++k) {
        const double x = kMargin + (k % kPictureColumns + 0.5) * cell;
        const double y = top + (k / kPictureColumns) * kPictureRow;
        // A picture that only stands in for its word is framed in orange and says what it shows.
        const std::string standsIn = content::pictureStandsIn(game(), shown_, i, slot);
        if (!standsIn.empty())
          game().draw().roundRect(x - cell / 2, y - 3, x + cell / 2, y + kPictureRow - 3, style::kCardRadius / 2,
                                  style::kOrange);
        // Painted over the orange and 3 units smaller on each side, which leaves the frame visible
        // as a border.
        game().draw().roundRect(x - cell / 2 + 3, y, x + cell / 2 - 3, y + kPictureRow - 6, style::kCardRadius / 2,
                                style::kPaper);
        fit(content::getPictureSprite(game(), shown_, i, slot), 0, x, y + 8 + kPictureBox / 2, kPictureBox);
        if (!standsIn.empty()) {
          // The tag covers the picture's lowest 16 units, so it has to be drawn after it.
          const double tag = y + kPictureBox + 2;
          game().draw().roundRect(x - cell / 2 + 6, tag - 10, x + cell / 2 - 6, tag + 10, 9, style::kOrange);
          text(x, tag, "\u2248 " + standsIn, 14, true, engine::HAlign::Centre, style::kWhite);
        }
        text(x, y + kPictureBox + 24, content::pictureWord(game(), shown_, i, slot), style::kSmallSize, true,
             engine::HAlign::Centre);
        text(x - cell / 2 + 8, y + 12, content::letterText(game(), shown_, i, true) + std::to_string(slot), 14);
      }
  }
};

}  // namespace

void startContentSheet(engine::Game& game, const std::string& code) {
  const std::string shown = content::isBuiltIn(game, code) ? code : content::packWords(game).alphabet;
  core::session(game).language = shown;
  // The strings are captured by value because the scene's builder outlives this call's arguments.
  game.addScene({kSheetScene, kSheetWidth, kSheetHeight,
                 [code, shown](engine::Game& g) { g.create<ContentSheet>(0, 0, 0, code, shown); }});
  game.startScene(kSheetScene);
}

}  // namespace art
