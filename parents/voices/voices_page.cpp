/*
 * Lays out and runs a page where a letter is picked and the sounds of its name and words are
 * recorded, played or deleted. createPage places the buttons once, and each passes a letter number
 * or row index to voicesPage, which looks it up in rows_. The recorder's state gates these
 * actions: anything but Idle blocks choosing, playing and deleting. A finished recording comes
 * back through the recorder's saves() count, which onStep compares each step to refresh the set of
 * recorded names. Drawing reads that set, rows_ and the recorder afresh, so the buttons' places
 * and the drawn shapes must share the same constants and helpers.
 */
#include "parents/voices/voices_page.h"

#include <cstdio>

#include "art/style.h"
#include "audio/playback_context.h"
#include "audio/recorded_voices.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/corner_page.h"
#include "parents/page_button.h"
#include "parents/voices/voice_recorder.h"
#include "platform/ogg_vorbis_writer.h"

namespace parents {

namespace st = art::style;

namespace {

constexpr const char* kScene = "pc_voices";
constexpr double kDepth = 30, kButtonDepth = 20;
// The letters on the left, seven to a row.
constexpr int kColumns = 7;
// Seven cells of 74 end at x = 558, which leaves 30 before the panel at 588.
constexpr double kGridLeft = 40, kGridTop = 150, kCell = 74;
// The rows on the right: a label, then record, play and delete.
constexpr double kPanelLeft = 588, kPanelRight = 1000, kRowTop = 150, kRowH = 84;
// The first three are centres of round keys kKey across: 62 apart with a width of 54 leaves 8
// between neighbours.
constexpr double kRecordX = 822, kPlayX = 884, kDeleteX = 946, kKey = 54;
// Four rows of 84 from y = 150 end at 486, so the status box starts 10 below the last one.
constexpr double kStatusTop = 496, kStatusBottom = 560;
constexpr platform::Rgba kMuted{120, 110, 140, 255};

constexpr PageText kTitle{"voices.title"};
constexpr PageText kOwnVoice{"voices.own_voice"};
constexpr PageText kGameVoice{"voices.game_voice"};
constexpr PageText kHint{"voices.hint"};
constexpr PageText kListening{"voices.listening"};
constexpr PageText kSaving{"voices.saving"};
constexpr PageText kSaved{"voices.saved"};
constexpr PageText kNothingHeard{"voices.nothing_heard"};
constexpr PageText kNoMicrophone{"voices.no_microphone"};
constexpr PageText kRefused{"voices.refused"};
constexpr PageText kCannotSave{"voices.cannot_save"};

double rowY(int row) { return kRowTop + row * kRowH + kRowH / 2; }
// Takes an index from 0, while letters count from 1. Index 8 is column 1 of row 1: x = 40 + 74 +
// 37 = 151, and tileY gives 150 + 74 + 37 = 261.
double tileX(int i) { return kGridLeft + (i % kColumns) * kCell + kCell / 2; }
double tileY(int i) { return kGridTop + (i / kColumns) * kCell + kCell / 2; }

engine::TextLook look(int size, platform::Rgba color, bool bold = true, int maxWidth = 0,
                      engine::HAlign align = engine::HAlign::Centre) {
  engine::TextLook l;
  l.size = size, l.color = color, l.bold = bold, l.maxWidth = maxWidth, l.halign = align;
  return l;
}

void createPage(engine::Game& g) {
  createCornerPage(g, pageTitles(g, kTitle));
  auto* page = g.create<voicesPage>(0, 0, kDepth);
  for (int i = 0, n = content::getAlphabetSize(g, core::session(g).language); i < n; ++i)
    g.create<pageButton>(tileX(i), tileY(i), kButtonDepth, kCell - 6, kCell - 6, [page, i] { page->choose(i + 1); });
  // The row buttons are made once and stay whichever letter is chosen; record, play and remove
  // check the index because a letter may fill fewer rows. kMostRows has to cover the longest
  // rows_, since drawRows draws every entry but only these have buttons.
  for (int row = 0; row < voicesPage::kMostRows; ++row) {
    g.create<pageButton>(kRecordX, rowY(row), kButtonDepth, kKey, kKey, [page, row] { page->record(row); });
    g.create<pageButton>(kPlayX, rowY(row), kButtonDepth, kKey, kKey, [page, row] { page->play(row); });
    g.create<pageButton>(kDeleteX, rowY(row), kButtonDepth, kKey, kKey, [page, row] { page->remove(row); });
  }
}

}  // namespace

void voicesPage::onCreate() {
  auto& g = game();
  code_ = core::session(g).language;
  // Has to come before choose below, which asks the recorder for its state.
  recorder_ = g.create<voiceRecorder>(0, 0);
  readRecorded();
  // A missing encoder counts as a missing microphone, because a recording that cannot be encoded
  // cannot be stored.
  noMicrophone_ = !g.platform().microphone || !platform::OggVorbisWriter::available();
  const int current = core::session(g).currentLetter;
  // A session letter outside the alphabet, such as 0, falls back to the first one.
  choose(current >= 1 && current <= content::getAlphabetSize(game(), code_) ? current : 1);
}

void voicesPage::choose(int letter) {
  // Keeps rows_ unchanged while the recorder is busy, so the row being recorded stays on the page
  // and can still be pressed to stop.
  if (recorder_->state() != voiceRecorder::State::Idle) return;
  letter_ = letter;
  rows_.clear();
  const std::string both =
      content::letterText(game(), code_, letter, true) + content::letterText(game(), code_, letter, false);
  rows_.push_back({both, content::getLetterSound(game(), code_, letter)});
  for (int slot = 1; slot <= content::getLetterPicturesNumber(game(), code_, letter); ++slot)
    rows_.push_back({content::pictureWord(game(), code_, letter, slot), content::getPictureSound(game(), code_, letter, slot)});
  // A row without a sound name has nothing to play or replace. The rows after it move up, and
  // since buttons and drawing both index rows_, they still agree.
  std::erase_if(rows_, [](const Row& r) { return r.name.empty(); });
}

void voicesPage::record(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // The record key is a toggle: pressing the row being heard stops it, and pressing a row with
  // another name does nothing. While Saving, neither branch acts.
  if (recorder_->state() == voiceRecorder::State::Listening) {
    if (recorder_->name() == rows_[static_cast<std::size_t>(row)].name) recorder_->stop();
    return;
  }
  // The result of start is not needed here, because drawStatus shows the reason from outcome().
  if (recorder_->state() == voiceRecorder::State::Idle) recorder_->start(rows_[static_cast<std::size_t>(row)].name);
}

void voicesPage::play(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || recorder_->state() != voiceRecorder::State::Idle) return;
  // Silences whatever is still sounding, so repeated presses do not overlap; this happens even
  // when the sound is switched off.
  game().audio().stopAll();
  if (audio::context::soundOn(game())) game().sounds().play(rows_[static_cast<std::size_t>(row)].name, 1, audio::kPriorityWord);
}

void voicesPage::remove(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || recorder_->state() != voiceRecorder::State::Idle) return;
  game().audio().stopAll();
  audio::deleteRecordedVoice(game(), rows_[static_cast<std::size_t>(row)].name);
  // Deleting does not pass through the recorder's saves() count, so onStep would not notice it and
  // the set is read again here.
  readRecorded();
}

void voicesPage::onStep() {
  // Compares a count rather than the outcome, since two recordings saved in a row both end as
  // Saved. The comma keeps both actions under the if.
  if (recorder_->saves() != seenSaves_) seenSaves_ = recorder_->saves(), readRecorded();
}

void voicesPage::readRecorded() {
  // Rebuilt from the stored files rather than patched, so names whose files are gone drop out as
  // well.
  recorded_.clear();
  for (const auto& file : audio::recordedVoiceFiles(game())) recorded_.insert(audio::recordedVoiceName(game(), file));
}

bool voicesPage::recorded(const std::string& name) const { return recorded_.count(name) > 0; }

void voicesPage::onDraw() {
  drawLetters();
  drawRows();
  drawStatus();
}

void voicesPage::drawLetters() {
  auto& g = game();
  auto& d = g.draw();
  for (int i = 0, n = content::getAlphabetSize(game(), code_); i < n; ++i) {
    const double cx = tileX(i), cy = tileY(i), h = kCell / 2 - 4;
    const bool chosen = i + 1 == letter_;
    d.roundRect(cx - h, cy - h, cx + h, cy + h, 14, chosen ? st::kInk : st::kPaper);
    // The inner rectangle, 3 smaller on each side, leaves a border of the outer colour. An
    // unchosen tile uses paper for both, so it shows no border.
    d.roundRect(cx - h + 3, cy - h + 3, cx + h - 3, cy + h - 3, 12, chosen ? st::kSun : st::kPaper);
    if (const engine::Sprite* s = g.sprites().find(content::getLetter(game(), code_, i + 1, true, content::kFull)))
      d.sprite(s, 0, cx, cy, 0.2, 0.2);
    bool own = recorded(content::getLetterSound(game(), code_, i + 1));
    // The letter is marked if its name or at least one of its words has a recording; the search
    // ends at the first one found.
    for (int slot = 1; !own && slot <= content::getLetterPicturesNumber(game(), code_, i + 1); ++slot)
      own = recorded(content::getPictureSound(g, code_, i + 1, slot));
    if (own) drawMicrophone(g, cx + h - 12, cy - h + 14, 0.4, st::kPink);
  }
}

void voicesPage::drawRows() {
  auto& g = game();
  auto& d = g.draw();
  const bool idle = recorder_->state() == voiceRecorder::State::Idle;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const double cy = rowY(static_cast<int>(r)), top = cy - kRowH / 2 + 4, bottom = cy + kRowH / 2 - 4;
    d.roundRect(kPanelLeft, top, kPanelRight, bottom, 18, st::kInk);
    d.roundRect(kPanelLeft + 3, top + 3, kPanelRight - 3, bottom - 3, 16, st::kPaper);
    const bool own = recorded(rows_[r].name);
    d.text(kPanelLeft + 20, cy - 12, rows_[r].label, look(r == 0 ? 30 : 24, st::kInk, true, 190, engine::HAlign::Left));
    d.text(kPanelLeft + 20, cy + 20, pageText(g, own ? kOwnVoice : kGameVoice),
           look(16, own ? st::kPink : kMuted, false, 190, engine::HAlign::Left));
    const bool listeningHere = recorder_->state() == voiceRecorder::State::Listening && recorder_->name() == rows_[r].name;
    // Record: a red disc, a square while it listens.
    d.circle(kRecordX, cy, kKey / 2, st::kInk);
    // Grey tells that a press would be ignored: while listening, only the row being recorded keeps
    // its red disc, and while saving none does.
    d.circle(kRecordX, cy, kKey / 2 - 3, idle || listeningHere ? st::kRed : st::kGrey);
    if (listeningHere) d.rect(kRecordX - 9, cy - 9, kRecordX + 9, cy + 9, st::kWhite);
    else d.circle(kRecordX, cy, 9, st::kWhite);
    // Play: a triangle.
    d.circle(kPlayX, cy, kKey / 2, st::kInk);
    d.circle(kPlayX, cy, kKey / 2 - 3, idle ? st::kBlue : st::kGrey);
    const auto at = [](double x, double y) { return platform::Vertex{static_cast<float>(x), static_cast<float>(y), {}, 0, 0}; };
    // The tip reaches 12 to the right but the base only 7 to the left, which puts the triangle's
    // centre of mass within 1 of the disc's centre.
    d.polygon({at(kPlayX - 7, cy - 11), at(kPlayX + 12, cy), at(kPlayX - 7, cy + 11)}, st::kWhite);
    // Delete: a cross, only where there is a recording to delete.
    const platform::Rgba del = own && idle ? st::kOrange : st::kGrey;
    d.circle(kDeleteX, cy, kKey / 2, st::kInk);
    d.circle(kDeleteX, cy, kKey / 2 - 3, del);
    d.line(kDeleteX - 9, cy - 9, kDeleteX + 9, cy + 9, 5, st::kWhite);
    d.line(kDeleteX - 9, cy + 9, kDeleteX + 9, cy - 9, 5, st::kWhite);
  }
}

void voicesPage::drawStatus() {
  auto& g = game();
  auto& d = g.draw();
  d.roundRect(kPanelLeft, kStatusTop, kPanelRight, kStatusBottom, 18, st::kInk);
  d.roundRect(kPanelLeft + 3, kStatusTop + 3, kPanelRight - 3, kStatusBottom - 3, 16, st::kPaper);
  const double cy = (kStatusTop + kStatusBottom) / 2, cx = (kPanelLeft + kPanelRight) / 2;
  const int width = static_cast<int>(kPanelRight - kPanelLeft - 30);
  const PageText* text = &kHint;
  platform::Rgba color = st::kInk;
  // The message is settled in steps, each overriding the one before: the hint, the last outcome,
  // then the saving notice. Listening replaces the message with the meter.
  switch (recorder_->outcome()) {
    case voiceRecorder::Outcome::Saved: text = &kSaved, color = st::kGreen; break;
    case voiceRecorder::Outcome::NothingHeard: text = &kNothingHeard, color = st::kRed; break;
    case voiceRecorder::Outcome::NoMicrophone: text = &kNoMicrophone, color = st::kRed; break;
    case voiceRecorder::Outcome::Refused: text = &kRefused, color = st::kRed; break;
    case voiceRecorder::Outcome::CannotSave: text = &kCannotSave, color = st::kRed; break;
    case voiceRecorder::Outcome::None: break;
  }
  // Shows the problem before anyone presses record, but gives way to an outcome once there is one.
  if (noMicrophone_ && recorder_->outcome() == voiceRecorder::Outcome::None) text = &kNoMicrophone, color = st::kRed;
  if (recorder_->state() == voiceRecorder::State::Saving) text = &kSaving, color = st::kInk;
  if (recorder_->state() != voiceRecorder::State::Listening) {
    // One line, made smaller as far as it needs to fit.
    engine::TextLook one = look(17, color, true);
    // Tries sizes 17 down to 13 and stops at the first that fits the width of 382. Size 12 is
    // taken unmeasured, and maxWidth then hands the limit to the drawing.
    for (double w = 0, h = 0; one.size > 12; --one.size) {
      d.measureText(pageText(g, *text), one, w, h);
      if (w <= width) break;
    }
    one.maxWidth = width;
    d.text(cx, cy, pageText(g, *text), one);
    return;
  }
  // Listening: what to do, a meter of the voice's level and the seconds left.
  d.text(cx, cy - 14, pageText(g, kListening), look(16, st::kInk, true, width));
  const double left = kPanelLeft + 20, right = kPanelRight - 70, barY = cy + 14;
  d.roundRect(left, barY - 7, right, barY + 7, 7, st::kGrey);
  // The bar runs from x = 608 to 930, so a level of 0.5 fills it to 769.
  d.roundRect(left, barY - 7, left + (right - left) * recorder_->level(), barY + 7, 7,
              recorder_->level() > 0.9 ? st::kRed : st::kGreen);
  char secondsLeft[16];
  // Adding 0.49 before rounding to a whole number makes the count round up: 4.2 seconds left
  // becomes 4.69 and shows 5, while exactly 4 stays 4. The max keeps the count at 0 if the time
  // heard runs past the limit.
  std::snprintf(secondsLeft, sizeof secondsLeft, "%.0f s", std::max(0.0, voiceRecorder::kMostSeconds - recorder_->seconds()) + 0.49);
  d.text(kPanelRight - 38, barY, secondsLeft, look(16, st::kInk));
}

// The page's coordinates are absolute and assume this 1024 by 576 scene.
void registerVoicesPage(engine::Game& game) { game.addScene({kScene, 1024, 576, createPage}); }

}  // namespace parents
