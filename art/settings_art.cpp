// The settings screen's pictures: the four switches, the clear-progress and backup buttons, the
// confirming windows and their answers.
#include "art/menu_paint.h"
#include "art/parents_art.h"
#include "art/parents_art_parts.h"
#include "art/parents_icons.h"
#include "core/language_records.h"

namespace art::parts {

namespace {

using paint::Localised;
using platform::Rgba;
namespace st = art::style;

// These are text keys, not texts: paint::text turns them into words for one language while a frame
// is being painted.
constexpr Localised kSound{"settings.sound"};
constexpr Localised kVibration{"settings.vibration"};
constexpr Localised kLock{"settings.lock"};
constexpr Localised kTracingHelp{"settings.tracing_help"};
constexpr Localised kOn{"settings.on"};
constexpr Localised kOff{"settings.off"};
constexpr Localised kClear{"settings.clear"};
constexpr Localised kBackup{"settings.backup"};
constexpr Localised kRestore{"settings.restore"};
constexpr Localised kClearQuestion{"settings.clear_question"};
constexpr Localised kClearNote{"settings.clear_note"};
constexpr Localised kRestoreQuestion{"settings.restore_question"};
constexpr Localised kRestoreNote{"settings.restore_note"};
constexpr Localised kYes{"settings.yes"};
constexpr Localised kNo{"settings.no"};

// With centres at 150 and 300, answers 130 wide leave 20 units between them and 85 on either side
// of the 450 wide window. A wider button narrows all three gaps.
constexpr int kAnswerW = 130, kAnswerH = 76;

using SwitchIcon = void (*)(Canvas&, double, double, double, bool);

void toggle(engine::Game& game, Canvas& c, double cx, double cy, bool on, int lang) {
  platform::Renderer& r = game.renderer();
  constexpr double kW = 104, kH = 50;
  c.roundRect(cx - kW / 2, cy - kH / 2, kW, kH, kH / 2, st::kInk);
  c.roundRect(cx - kW / 2 + 4, cy - kH / 2 + 4, kW - 8, kH - 8, kH / 2 - 4, on ? st::kGreen : st::kGrey);
  // The knob's centre stays half a height from the end of the pill: 27 units right of the middle
  // when on, 27 left when off.
  const double knobX = on ? cx + kW / 2 - kH / 2 : cx - kW / 2 + kH / 2;
  c.circle(knobX, cy, kH / 2 - 7, st::kWhite);
  // The word takes the side the knob has left. Its limit is 104 - 50 - 8 = 46 units, so when on it
  // spans cx - 37 to cx + 9, just where the knob of radius 18 begins.
  const double textX = on ? cx - 14 : cx + 14;
  paint::fittedText(c, r, on ? paint::text(game, kOn, lang) : paint::text(game, kOff, lang), 17, true, textX, cy,
                    st::kWhite, kW - kH - 8);
}

// A switch's pair of frames for each language, the pair its record gives it (the lock switch has an order
// of its own); a pair two records share shows the first one's labels, a pair none takes has none.
using PairOf = int core::FrameRecord::*;

// One card per language and state: the icon, the label and a toggle showing the state.
std::unique_ptr<engine::Sprite> switchCard(engine::Game& game, const std::string& name, const Localised& label,
                                           SwitchIcon icon, PairOf pairOf, bool onFirst) {
  // Maps each pair of frames to the language index whose texts it shows; -1 marks a pair that no
  // record has claimed.
  std::vector<int> languageOfPair;
  for (const core::LanguageRecord& r : core::languageRecords(game).all()) {
    // Halving a frame number gives its pair, whichever of the two states it names: 6 and 7 both
    // give pair 3. The numbers in the records must not be negative, since they become an index
    // here.
    const auto pair = static_cast<std::size_t>(r.frames.*pairOf / 2);
    // Records may name their pairs in any order, so the table grows on demand, and the skipped
    // places are filled with -1.
    if (languageOfPair.size() <= pair) languageOfPair.resize(pair + 1, -1);
    if (languageOfPair[pair] < 0) languageOfPair[pair] = r.frame;  // records come in frame order
  }
  // Unclaimed pairs are painted too, so that the pairs after them keep their frame numbers.
  std::vector<platform::Image> frames(2 * languageOfPair.size());
  for (std::size_t slot = 0; slot < languageOfPair.size(); ++slot)
    for (int state = 0; state < 2; ++state) {
      const int lang = languageOfPair[slot];
      // The order of the two states differs between switches: with onFirst the even frame is the
      // on state, without it the odd one is.
      const bool on = onFirst ? state == 0 : state == 1;
      Canvas c(kSwitchW, kSwitchH);
      paint::buttonFace(c, 0, 0, kSwitchW, kSwitchH, st::kButtonRadius, st::kPaper);
      icon(c, 56, 46, 1.1, on);
      // The label spans at most 104 to 260, between the icon around 56 and the toggle, whose left
      // edge is at 380 - 66 - 52 = 262. Widening any of them needs the others moved.
      paint::fittedText(c, game.renderer(), paint::text(game, label, lang), st::kBodySize, true, 182, 46, st::kInk,
                        156);
      toggle(game, c, kSwitchW - 66, 46, on, lang);
      frames[2 * slot + static_cast<std::size_t>(state)] = c.take();
    }
  return paint::sprite(name, std::move(frames), kSwitchW / 2.0, kSwitchH / 2.0);
}

using ButtonIcon = void (*)(Canvas&, double, double, double);

// Here the frame number is the language index itself, with no table of pairs as in switchCard, so
// frames must be added in language order.
std::unique_ptr<engine::Sprite> actionCard(engine::Game& game, const std::string& name, const Localised& label,
                                           ButtonIcon icon, Rgba body) {
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kSwitchW, kSwitchH);
    paint::buttonFace(c, 0, 0, kSwitchW, kSwitchH, st::kButtonRadius, body);
    icon(c, 56, 46, 1.1);
    // With no toggle on the card, the label may take 250 units around 220, from 95 to 345, which
    // keeps it clear of the icon.
    paint::outlinedText(c, game.renderer(), paint::text(game, label, lang), st::kBodySize, 220, 46, st::kWhite, 250);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kSwitchW / 2.0, kSwitchH / 2.0);
}

// Paints the window with its two texts alone; the answers are sprites of their own, made by
// answer(), so the space for them is left empty here.
std::unique_ptr<engine::Sprite> confirmWindow(engine::Game& game, const std::string& name, const Localised& question,
                                              const Localised& note) {
  constexpr int kW = kConfirmWindowW, kH = kConfirmWindowH;
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kW, kH);
    paint::panel(c, 0, 0, kW, kH);
    paint::fittedText(c, game.renderer(), paint::text(game, question, lang), st::kLabelSize, true, kW / 2.0, 46,
                      st::kInk, kW - 50);
    // Under the question, above the answers that stand 150 units below the top.
    paint::fittedText(c, game.renderer(), paint::text(game, note, lang), st::kSmallSize, false, kW / 2.0, 88,
                      paint::lighter(st::kInk, 0.2), kW - 40);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

std::unique_ptr<engine::Sprite> answer(engine::Game& game, const std::string& name, const Localised& label, Rgba body) {
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kAnswerW, kAnswerH);
    paint::buttonFace(c, 0, 0, kAnswerW, kAnswerH, st::kButtonRadius - 6, body);
    // The text is centred on the face without its shadow, at (76 - 6) / 2 = 35 rather than 38, or
    // it would look too low.
    paint::outlinedText(c, game.renderer(), paint::text(game, label, lang), st::kLabelSize - 4, kAnswerW / 2.0,
                        (kAnswerH - st::kShadowOffset) / 2.0, st::kWhite, kAnswerW - 24);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kAnswerW / 2.0, kAnswerH / 2.0);
}

// ButtonIcon has no flag for a state, so these two fix the arrow's direction and give boxArrow the
// signature actionCard expects.
void backupIcon(Canvas& c, double cx, double cy, double s) { icons::boxArrow(c, cx, cy, s, true); }
void restoreIcon(Canvas& c, double cx, double cy, double s) { icons::boxArrow(c, cx, cy, s, false); }

}  // namespace

// Builds the picture anew on each call and hands its ownership to the caller; a null result means
// the name belongs to another generator.
std::unique_ptr<engine::Sprite> settingsPictures(engine::Game& game, const std::string& name) {
  // The member pointer tells switchCard which field of a language's record holds its frame number,
  // so switches with different language orders share one painter.
  if (name == kSoundSwitch) return switchCard(game, name, kSound, icons::speaker, &core::FrameRecord::settings, true);
  if (name == kVibrationSwitch)
    return switchCard(game, name, kVibration, icons::vibratingPhone, &core::FrameRecord::settings, true);
  // For the lock, on means a closed padlock, and it stands in the odd frame of each pair.
  if (name == kLockSwitch) return switchCard(game, name, kLock, icons::padlock, &core::FrameRecord::lock, false);
  if (name == kTracingHelpSwitch)
    return switchCard(game, name, kTracingHelp, icons::tracingHelp, &core::FrameRecord::settings, true);
  if (name == kClearButton) return actionCard(game, name, kClear, icons::restartArrow, st::kRed);
  if (name == kBackupButton) return actionCard(game, name, kBackup, backupIcon, st::kBlue);
  if (name == kRestoreButton) return actionCard(game, name, kRestore, restoreIcon, st::kTeal);
  if (name == kClearWindow) return confirmWindow(game, name, kClearQuestion, kClearNote);
  if (name == kRestoreWindow) return confirmWindow(game, name, kRestoreQuestion, kRestoreNote);
  if (name == kYesButton) return answer(game, name, kYes, st::kOrange);
  if (name == kNoButton) return answer(game, name, kNo, st::kGreen);
  return nullptr;
}

}  // namespace art::parts
