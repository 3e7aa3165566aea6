/*
 * Shows one timed line of feedback and writes that line to the log. Creation starts a timer for
 * the full display time; after that each tick lowers alpha and sets the timer again for the next
 * frame, until the entity destroys itself. The sentence is looked up at each draw, so it follows a
 * change of language.
 */
#include "parents/settings/backup_notice.h"

#include "art/style.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/corner_page.h"

namespace parents {

namespace {
constexpr double kY = 548, kMaxWidth = 960;
constexpr double kFadeStep = 0.05;
constexpr double kShownSeconds = 5;

// By notice, in its order.
constexpr PageText kTexts[] = {{"backup.saved"},          {"backup.restored"},      {"backup.no_backup"},
                              {"backup.damaged"},        {"backup.newer"},         {"backup.save_failed"},
                              {"backup.restore_failed"}, {"backup.restored_older"}};
}  // namespace

void backupNotice::onCreate() { setTimer(kFade, game().frames(kShownSeconds)); }

void backupNotice::onTimer(int index) {
  if (index != kFade) return;
  // From full opacity, steps of 0.05 take about 20 frames to fade out.
  alpha -= kFadeStep;
  if (alpha <= 0) destroy();
  else setTimer(kFade, 1);
}

std::string backupNotice::text() {
  std::string line = pageText(game(), kTexts[static_cast<std::size_t>(notice)]);
  if (!file.empty()) line += " " + file;
  return line;
}

void backupNotice::onDraw() {
  engine::TextLook look;
  look.size = art::style::kSmallSize;
  look.bold = true;
  look.color = art::style::kInk;
  look.maxWidth = static_cast<int>(kMaxWidth);
  const double w = kMaxWidth + 24;
  game().draw().roundRect(x - w / 2, kY - 20, x + w / 2, kY + 20, 16, art::style::kPaper, alpha * 0.9);
  game().draw().text(x, kY, text(), look, alpha);
}

void showNotice(engine::Game& game, Notice notice, const std::string& file) {
  // Old notices go before the new one is created, or this loop would remove it too.
  game.each<backupNotice>([](backupNotice& n) { n.destroy(); });
  auto* n = game.create<backupNotice>(game.sceneWidth() / 2.0, kY, backupNotice::kDepth);
  n->notice = notice;
  n->file = file;
  game.log().line(n->text());
}

}  // namespace parents
