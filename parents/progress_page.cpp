/*
 * Draws a child's standing for a parent: coloured letter cells on the left, a bar chart of minutes
 * on the right, and the count of finished letters at the chart's foot. Creating the scene puts up
 * the corner page and then one entity, whose draw event does all the work. That entity stores no
 * figures: each draw reads the session's language, the progress store and the play record afresh.
 * The grid comes first because it also returns the count that the closing sentence needs.
 */
#include "parents/progress_page.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "art/style.h"
#include "content/alphabet.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/corner_page.h"
#include "progress/play_record.h"
#include "progress/progress_store.h"

namespace parents {

namespace st = art::style;

namespace {

constexpr const char* kScene = "pc_progress";
constexpr double kDepth = 30;
// The letters: seven to a row on the left.
constexpr int kColumns = 7;
// Seven cells of 88 end at 640, short of the chart at 654. Five rows of 84 end at 558; a sixth
// would run to 642, below the 576 high scene.
constexpr double kGridLeft = 24, kGridTop = 138, kCellW = 88, kCellH = 84;
// The chart on the right.
constexpr double kChartLeft = 654, kChartRight = 1004, kChartTop = 138, kChartBottom = 560;
// The last of the 28 bars starts at 688 + 27 * 10.8 = 979.6 and ends at 987.1, inside the panel's
// edge at 1004.
constexpr double kBarsLeft = 688, kBarsBottom = 440, kBarsHeight = 220, kBarStep = 10.8, kBarW = 7.5;
constexpr int kLeastScale = 10;  // minutes at the top of an almost empty chart

constexpr platform::Rgba kMuted{120, 110, 140, 255};
constexpr platform::Rgba kOpenCell{255, 244, 214, 255};
constexpr platform::Rgba kDoneCell{214, 240, 214, 255};
constexpr platform::Rgba kLockedCell{226, 222, 230, 255};

constexpr PageText kTitle{"progress.title"};
constexpr PageText kChartTitle{"progress.chart_title"};
constexpr PageText kToday{"progress.today"};
constexpr PageText kWeek{"progress.week"};
constexpr PageText kFinished{"progress.finished"};

// The twelve months' short names, apart by spaces.
constexpr PageText kMonths{"progress.months"};

engine::TextLook look(int size, platform::Rgba color, bool bold = true, engine::HAlign align = engine::HAlign::Centre,
                      int maxWidth = 0) {
  engine::TextLook l;
  l.size = size, l.color = color, l.bold = bold, l.halign = align, l.maxWidth = maxWidth;
  return l;
}

void createPage(engine::Game& g) {
  createCornerPage(g, pageTitles(g, kTitle));
  g.create<progressPage>(0, 0, kDepth);
}

}  // namespace

// Makes one pass over the pattern, so digits put in are not scanned again for markers. A third
// "%d" stays as text, and a pattern with a single one leaves b unused.
std::string formatted(const std::string& pattern, int a, int b) {
  std::string out;
  int used = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "%d") == 0 && used < 2) {
      out += std::to_string(used++ == 0 ? a : b);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// The year is counted from 1 March, which puts the leap day last and makes mp 0 March and mp 10
// January. Day 0 runs through as z 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, giving day
// 1 of month 1. A negative z first loses 146096, since C++ division rounds toward zero and the era
// must round down.
std::string shortDate(engine::Game& game, std::int64_t day, int language) {
  // Days since 1970-01-01 to the civil date (proleptic Gregorian).
  const std::int64_t z = day + 719468, era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097, yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1), m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  std::istringstream names(pageText(game, language, kMonths));
  std::string name;
  // Reads on to the m-th name; if the list is too short the name is emptied, so the date shows its
  // number without a wrong month.
  for (int i = 0; i < m; ++i)
    if (!(names >> name)) name.clear();
  return std::to_string(d) + " " + name;
}

void progressPage::onDraw() {
  const std::string& code = core::session(game()).language;
  const int finished = drawLetters(code);
  drawChart();
  game().draw().text((kChartLeft + kChartRight) / 2, kChartBottom - 26,
                     formatted(pageText(game(), kFinished), finished, content::getAlphabetSize(game(), code)),
                     look(17, st::kInk, true, engine::HAlign::Centre, static_cast<int>(kChartRight - kChartLeft - 24)));
}

int progressPage::drawLetters(const std::string& code) {
  auto& g = game();
  auto& d = g.draw();
  const auto& record = progress::playRecord(g);
  const int language = core::session(g).languageIndex;
  const int size = content::getAlphabetSize(game(), code);
  int finished = 0;
  for (int i = 0; i < size; ++i) {
    // Letters are numbered from 1 while cells count from 0. A letter without a progress entry
    // counts as locked, with no medals.
    const progress::LetterProgress* letter = progress::gameProgress(g).letter(code, i + 1);
    const auto status = letter ? letter->status : progress::LetterStatus::Locked;
    const int medals = letter ? letter->medalCount() : 0;
    const bool locked = status == progress::LetterStatus::Locked, done = status == progress::LetterStatus::Completed;
    finished += done;
    const double l = kGridLeft + (i % kColumns) * kCellW, t = kGridTop + (i / kColumns) * kCellH;
    d.roundRect(l + 3, t + 3, l + kCellW - 3, t + kCellH - 3, 14, done ? st::kGreen : locked ? st::kGrey : st::kGold);
    d.roundRect(l + 6, t + 6, l + kCellW - 6, t + kCellH - 6, 11, done ? kDoneCell : locked ? kLockedCell : kOpenCell);
    if (const engine::Sprite* s = g.sprites().find(content::getLetter(game(), code, i + 1, true, content::kFull)))
      d.sprite(s, 0, l + kCellW / 2, t + 26, 0.15, 0.15, 0, st::kWhite, locked ? 0.35 : 1);
    // Ten medals in two rows of five: gold where earned.
    for (int m = 0; m < progress::kMedalSlots; ++m) {
      // m % 5 - 2 runs from -2 to 2 and centres each row on the cell: m = 7 lies at the cell's
      // middle in the second row, at t + 59.
      const double mx = l + kCellW / 2 + (m % 5 - 2) * 10, my = t + 49 + (m / 5) * 10;
      d.circle(mx, my, 4, m < medals ? st::kGold : st::kWhite);
      d.ring(mx, my, 4, 1.2, m < medals ? st::kOrange : kMuted);
    }
    if (done) {
      const auto day = record.finishedDay(code, i + 1);
      // A completed letter with no day on record, or one marked as finished before the records,
      // gets a tick instead of a date.
      const std::string when = day && *day != progress::kBeforeRecords ? shortDate(game(), *day, language) : "✓";
      d.text(l + kCellW / 2, t + 73, when, look(12, st::kInk, true));
    } else if (!locked) {
      d.text(l + kCellW / 2, t + 73, std::to_string(medals) + "/10", look(12, kMuted, true));
    }
  }
  return finished;
}

void progressPage::drawChart() {
  auto& g = game();
  auto& d = g.draw();
  const auto& record = progress::playRecord(g);
  const int language = core::session(g).languageIndex;
  d.roundRect(kChartLeft, kChartTop, kChartRight, kChartBottom, 20, st::kInk);
  d.roundRect(kChartLeft + 3, kChartTop + 3, kChartRight - 3, kChartBottom - 3, 18, st::kPaper);
  const int width = static_cast<int>(kChartRight - kChartLeft - 24);
  d.text((kChartLeft + kChartRight) / 2, kChartTop + 26, pageText(g, kChartTitle), look(17, st::kInk, true, engine::HAlign::Centre, width));
  const std::int64_t today = record.today();
  // Starting at 10 keeps the bar height from dividing by zero when nothing was played. The bars
  // need the highest value, hence this pass before any is drawn.
  int most = kLeastScale, week = 0;
  for (int k = 0; k < kChartDays; ++k) {
    const int m = record.minutes(today - k);
    most = std::max(most, m);
    if (k < 7) week += m;
  }
  // Guide lines at the top value and its half.
  for (int part = 1; part <= 2; ++part) {
    const double y = kBarsBottom - kBarsHeight * part / 2;
    d.line(kBarsLeft - 4, y, kBarsLeft + kChartDays * kBarStep, y, 1, kLockedCell);
    d.text(kBarsLeft - 8, y, std::to_string(most * part / 2), look(12, kMuted, false, engine::HAlign::Right));
  }
  d.line(kBarsLeft - 4, kBarsBottom, kBarsLeft + kChartDays * kBarStep, kBarsBottom, 2, st::kInk);
  for (int k = 0; k < kChartDays; ++k) {
    // The oldest day stands on the left: k = 0 is 27 days ago and k = 27 is today.
    const std::int64_t day = today - (kChartDays - 1 - k);
    const int m = record.minutes(day);
    const double x = kBarsLeft + k * kBarStep;
    if (m > 0) {
      // With a top of 60, 15 minutes give 220 * 15 / 60 = 55. A very short day still gets a height
      // of 3, so that it can be seen.
      const double h = std::max(3.0, kBarsHeight * m / most);
      d.roundRect(x, kBarsBottom - h, x + kBarW, kBarsBottom, 3, day == today ? st::kOrange : st::kBlue);
    }
    // A date under each week's first bar, and today under the last.
    if (k % 7 == 0) d.text(x + kBarW / 2, kBarsBottom + 14, shortDate(game(), day, language), look(12, kMuted, false));
  }
  d.text(kBarsLeft + (kChartDays - 1) * kBarStep + kBarW / 2, kBarsBottom + 30, pageText(g, kToday),
         look(12, st::kOrange, true, engine::HAlign::Right));
  d.text((kChartLeft + kChartRight) / 2, kChartBottom - 54, formatted(pageText(g, kWeek), week), look(17, st::kInk));
}

void registerProgressPage(engine::Game& game) { game.addScene({kScene, 1024, 576, createPage}); }

}  // namespace parents
