/*
 * Runs the language button: it applies the stored language at creation, moves to the view's corner
 * a few frames later and opens the list on a press. In onStep it copies its position into the
 * shared language state, where create_buttons reads it, and tells the session whether list entries
 * exist. The first run goes through the same onPressed as a tap, called from the kPlace timer.
 */
#include "languages/list/obj_lang.h"

#include "analytics/send_event.h"
#include "analytics/time_helpers.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/language_state.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "languages/lang_markers.h"
#include "languages/list/lang_list_closing.h"
#include "languages/list/language_label.h"
#include "languages/list/obj_btn_get_list.h"
#include "languages/list/obj_english.h"
#include "languages/use_language.h"
#include "progress/progress_store.h"
#include "ui/overlays.h"

namespace languages {

namespace {
constexpr int kPlaceDelay = 5;
constexpr double kInset = 20;
constexpr double kSpinnerFrameMillis = 100;
}  // namespace

void obj_lang::onCreate() {
  auto& g = game();
  useLanguage(g, progress::gameProgress(g).getText("language"));
  refreshMenuPictures(g);
  imageSpeed = 0;
  setTimer(kPlace, kPlaceDelay);
  // Run once by hand, so the sprite and the shared state are set before the first regular step.
  onStep();
}

void obj_lang::onTimer(int index) {
  if (index != kPlace) return;
  auto& g = game();
  const auto& v = g.views()[0];
  x = v.x + kInset, y = v.y + kInset;
  if (!langChosen(g)) {
    onPressed();
    analytics::send_event(g, "first_session_start_session", "language_selection", "enter");
  }
}

// The sprite and frame are worked out anew from current_mod, so a language change shows without
// the button being told.
void obj_lang::onStep() {
  auto& state = content::languageState(game());
  const std::string& mod = state.current_mod;
  setSprite(languageSpriteName(core::languageRecords(game()), mod));
  imageIndex = content::is_local_lng(game(), mod) ? content::get_lng_numb(game(), mod) : 0;
  state.langx = x, state.langy = y, state.langPositionKnown = true;
  core::session(game()).isLanguageMenuOpen = game().exists<obj_english>();
}

void obj_lang::onPressed() {
  auto& g = game();
  if (ui::exitWindowUp(g) || ui::parentalGateUp(g) || ui::dimLayerUp(g)) return;
  // Silent until a language is chosen, which covers the list opening by itself.
  if (langChosen(g)) audio::playClick(g);
  if (g.exists<obj_english>()) return;
  auto& s = core::session(g);
  if (s.isMenuButtonsBlocked) return;
  auto* list = g.first<obj_btn_get_list>();
  // A list entity kept from before may still hold its reply, and press() then shows that without
  // asking the server.
  if (!list) list = g.create<obj_btn_get_list>(obj_btn_get_list::kX, y);
  list->press();
  analytics::timestartlangs(g);
  if (core::fs(g)) analytics::send_event(g, "language_selection", "first_session", "enter");
  analytics::send_event(g, "language_selection", "general", "enter");
  ui::createDimLayer(g);
  // Released by removeLanguageList or by a press on an entry.
  s.isMenuButtonsBlocked = true;
}

void obj_lang::onDraw() {
  drawSelf();
  auto& g = game();
  const std::string& mod = content::languageState(g).current_mod;
  if (sprite) drawLanguageCode(g, *sprite, mod, x, y);
  auto* list = g.first<obj_btn_get_list>();
  if (list && list->requestPending() && sprite)
    if (const engine::Sprite* spinner = g.sprites().find("spr_lang_spinner")) {
      // One frame per 100 ms: at 1250 ms with 8 frames, 12 % 8 gives frame 4. The max keeps the
      // modulo from dividing by zero.
      const int frame = static_cast<int>(g.os().millis() / kSpinnerFrameMillis) % std::max(1, spinner->frameCount());
      g.draw().sprite(spinner, frame, x + sprite->width(), y + sprite->height());
    }
}

}  // namespace languages
