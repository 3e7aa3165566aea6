#include "parents/settings/backup_notice.h"

#include <array>

#include "art/style.h"
#include "core/session.h"
#include "engine/game.h"

namespace parents {

namespace {
constexpr double kY = 548, kMaxWidth = 960;
constexpr double kFadeStep = 0.05;
constexpr double kShownSeconds = 5;

using Texts = std::array<const char*, 4>;  // en, es, ru, pt
constexpr std::array<Texts, 8> kTexts{{
    {"Backup saved:", "Copia guardada:", "Копия сохранена:", "Cópia salva:"},
    {"Backup restored.", "Copia restaurada.", "Копия восстановлена.", "Cópia restaurada."},
    {"There is no backup yet.", "Todavía no hay ninguna copia.", "Копий пока нет.", "Ainda não há nenhuma cópia."},
    {"The backup is damaged; nothing was changed.", "La copia está dañada; no se ha cambiado nada.",
     "Копия повреждена; ничего не изменено.", "A cópia está danificada; nada foi alterado."},
    {"The backup comes from a newer version of the game; nothing was changed.",
     "La copia es de una versión más nueva del juego; no se ha cambiado nada.",
     "Копия сделана более новой версией игры; ничего не изменено.",
     "A cópia é de uma versão mais nova do jogo; nada foi alterado."},
    {"The backup could not be saved.", "No se pudo guardar la copia.", "Не удалось сохранить копию.",
     "Não foi possível salvar a cópia."},
    {"The backup could not be restored; the progress was kept.", "No se pudo restaurar la copia; el progreso se ha conservado.",
     "Не удалось восстановить копию; прогресс сохранён.", "Não foi possível restaurar a cópia; o progresso foi mantido."},
    {"The newest backup could not be read; an older one was restored:",
     "La copia más reciente no se pudo leer; se restauró una anterior:",
     "Последнюю копию не удалось прочитать; восстановлена более ранняя:",
     "A cópia mais recente não pôde ser lida; foi restaurada uma anterior:"},
}};
}  // namespace

void backupNotice::onCreate() { setTimer(kFade, game().frames(kShownSeconds)); }

void backupNotice::onTimer(int index) {
  if (index != kFade) return;
  alpha -= kFadeStep;
  if (alpha <= 0) destroy();
  else setTimer(kFade, 1);
}

std::string backupNotice::text() {
  const int lang = core::session(game()).languageIndex;
  std::string line = kTexts[static_cast<std::size_t>(notice)][static_cast<std::size_t>(lang >= 0 && lang < 4 ? lang : 0)];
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
  game.each<backupNotice>([](backupNotice& n) { n.destroy(); });
  auto* n = game.create<backupNotice>(game.sceneWidth() / 2.0, kY, backupNotice::kDepth);
  n->notice = notice;
  n->file = file;
  game.log().line(n->text());
}

}  // namespace parents
