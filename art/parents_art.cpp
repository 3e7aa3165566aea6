// The parental gate's pictures and the gate button.
#include "art/parents_art.h"

#include <string>

#include "art/catalogue.h"
#include "art/menu_paint.h"
#include "art/parents_art_parts.h"
#include "art/parents_icons.h"

namespace art {

namespace {

using paint::Localised;
namespace st = art::style;

// Looked up in the language records' texts, like the labels of the menu buttons.
constexpr Localised kGateTitle{"gate.gate_title"};
constexpr Localised kParentalLabel{"gate.parental_label"};

constexpr int kOperandW = 90, kOperandH = 110;
constexpr int kKeyW = 68, kKeyH = 84, kChoiceW = 112, kChoiceH = 100;
constexpr int kParentalS = 88;

// The two gate panels differ only in width. The title may take w - 150, which keeps 75 units free
// on either side. paint::panel has to be qualified, because the bare name would find this
// function.
std::unique_ptr<engine::Sprite> panel(engine::Game& game, const std::string& name, int w) {
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(w, kCaptchaH);
    paint::panel(c, 0, 0, w, kCaptchaH);
    paint::fittedText(c, game.renderer(), paint::text(game, kGateTitle, lang), st::kLabelSize, true, w / 2.0, 54,
                      st::kInk, w - 150);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), w / 2.0, kCaptchaH / 2.0);
}

// A symbol of the task in the ink colour, centred in its cell.
std::unique_ptr<engine::Sprite> symbol(engine::Game& game, const std::string& name, const std::string& text,
                                       platform::Rgba color) {
  // Digits and signs share one cell size and a centred origin, so they can be lined up in a row
  // without regard to their own widths. A glyph wider than the cell is shrunk from size 96.
  Canvas c(kOperandW, kOperandH);
  paint::fittedText(c, game.renderer(), text, 96, true, kOperandW / 2.0, kOperandH / 2.0, color, kOperandW);
  return paint::sprite(name, {c.take()}, kOperandW / 2.0, kOperandH / 2.0);
}

std::unique_ptr<engine::Sprite> answerNumber(engine::Game& game, const std::string& name, const std::string& digit) {
  // Only the digit is painted, on a frame of the digit key's size with the same origin, so both
  // can be drawn at one point. It sits 4 above the middle, as the key's face ends above its
  // shadow.
  Canvas c(kKeyW, kKeyH);
  paint::outlinedText(c, game.renderer(), digit, 58, kKeyW / 2.0, kKeyH / 2.0 - 4, st::kWhite, kKeyW);
  return paint::sprite(name, {c.take()}, kKeyW / 2.0, kKeyH / 2.0);
}

// A blank face without text, used at both the digit and the choice size.
std::unique_ptr<engine::Sprite> key(const std::string& name, int w, int h) {
  Canvas c(w, h);
  paint::buttonFace(c, 0, 0, w, h, st::kButtonRadius - 8, st::kBlue);
  return paint::sprite(name, {c.take()}, w / 2.0, h / 2.0);
}

std::unique_ptr<engine::Sprite> parentalButton(engine::Game& game, const std::string& name) {
  constexpr int kS = kParentalS;
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kS, kS);
    paint::buttonFace(c, 0, 0, kS, kS, st::kButtonRadius, st::kPurple);
    // The padlock is centred on y 32 and the label on 88 - 24 = 64, so a label that grows has to
    // stay below the lock.
    icons::padlock(c, kS / 2.0, 32, 0.9, true);
    paint::outlinedText(c, game.renderer(), paint::text(game, kParentalLabel, lang), 17, kS / 2.0, kS - 24, st::kWhite,
                        kS - 12);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kS / 2.0, kS / 2.0);
}

// The digit of a name that is a prefix and one digit, or -1.
int digitAfter(const std::string& name, const std::string& prefix) {
  // The exact length turns away a prefix followed by two digits, such as 12, and also guarantees
  // that back() has a character to read.
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
  const char d = name.back();
  return d >= '0' && d <= '9' ? d - '0' : -1;
}

std::unique_ptr<engine::Sprite> gatePictures(engine::Game& game, const std::string& name) {
  if (name == kCaptchaPanelNew) return panel(game, name, kCaptchaNewW);
  if (name == kCaptchaPanelOld) return panel(game, name, kCaptchaOldW);
  if (name == kCaptchaPlus) return symbol(game, name, "+", st::kInk);
  // This is the minus sign U+2212, not the keyboard hyphen, so the source must stay in UTF-8.
  if (name == kCaptchaMinus) return symbol(game, name, "−", st::kInk);
  if (name == kCaptchaEquals) return symbol(game, name, "=", st::kInk);
  if (name == kCaptchaQuestion) return symbol(game, name, "?", st::kOrange);
  if (name == kCaptchaDigitButton) return key(name, kKeyW, kKeyH);
  if (name == kCaptchaChoiceButton) return key(name, kChoiceW, kChoiceH);
  if (name == kParentalButton) return parentalButton(game, name);
  // The test is d >= 0 and not plain d, since the digit 0 is a valid picture and -1 means no
  // match.
  if (const int d = digitAfter(name, kCaptchaOperandPrefix); d >= 0) return symbol(game, name, std::to_string(d), st::kInk);
  if (const int d = digitAfter(name, kCaptchaNumberPrefix); d >= 0) return answerNumber(game, name, std::to_string(d));
  return nullptr;
}

}  // namespace

// The catalogue must already be among the game's services. gatePictures returns nullptr for names
// outside the gate, which leaves those to other generators.
void addParentsArt(engine::Game& game) {
  auto& catalogue = game.service<Catalogue>();
  catalogue.addGenerator(gatePictures);
  catalogue.addGenerator(parts::settingsPictures);
}

}  // namespace art
