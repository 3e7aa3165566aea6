/*
 * Lays out the language entries from one list of codes: the device language is swapped to the
 * front, built-in codes the list lacks are appended, and the codes then become obj_english
 * entities on a grid. With readyOnly set, codes whose pack files are not in storage are left out.
 * Positions hang on the language button, whose place is read from the shared language state.
 */
#include "languages/list/create_buttons.h"

#include <algorithm>

#include "core/language_records.h"
#include "languages/lang_markers.h"
#include "content/language_state.h"
#include "languages/lang_markers.h"
#include "languages/list/obj_btn_get_list.h"
#include "languages/list/obj_english.h"
#include "languages/packs/loaded.h"

namespace languages {

namespace {
constexpr int kColumn = 7;
constexpr double kColumnSpace = 190, kRowSpace = 68, kButtonInset = 20;
}  // namespace

// A swap, not a rotation: {en, ru, de} with device de gives {de, ru, en}.
std::vector<std::string> slotOrder(const std::vector<std::string>& langs, const std::string& device) {
  std::vector<std::string> slots = langs;
  auto it = std::find(slots.begin(), slots.end(), device);
  if (it != slots.end() && it != slots.begin()) std::iter_swap(slots.begin(), it);
  return slots;
}

void entryPosition(int k, double lx, double ly, double& x, double& y) {
  // Integer division picks the column: k = 9 is column 1, row 2, so x = lx + 360 and y = ly + 136.
  x = lx - kButtonInset + kColumnSpace * (k / kColumn + 1);
  y = ly + (k % kColumn) * kRowSpace;
}

void create_buttons(engine::Game& game, obj_btn_get_list& list, bool readyOnly) {
  const std::string device = game.os().deviceLanguage();
  const auto& state = content::languageState(game);
  double lx = state.langx, ly = state.langy;
  if (!state.langPositionKnown) {
    const auto& v = game.views()[0];
    lx = v.x + kButtonInset, ly = v.y + kButtonInset;
  }
  auto slots = slotOrder(list.langs, device);
  // The built-in languages are always offered, so a list without a ready language never traps a child.
  for (const std::string& code : core::languageRecords(game).codes())
    if (std::find(slots.begin(), slots.end(), code) == slots.end()) slots.push_back(code);
  const std::string& current = state.current_mod;
  // Built-in codes were appended behind the list, so a device language missing from a non-empty
  // list is not in front and does not pulse.
  const bool pulseFirst = !slots.empty() && slots.front() == device && !firstChoiceDone(game);
  // Counts shown entries apart from slots, so a skipped code leaves no gap in the grid.
  int k = 0;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const bool ready = loaded(game, slots[slot], list.files);
    if (readyOnly && !ready) continue;
    double x, y;
    entryPosition(k++, lx, ly, x, y);
    auto* entry = game.create<obj_english>(x, y, obj_english::kDepth, slots[slot], ready);
    if (slot == 0 && pulseFirst) entry->startPulse();
    entry->current = slots[slot] == current;
  }
}

}  // namespace languages
