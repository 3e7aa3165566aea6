/*
 * Draws a list entry, animates it and carries out the choice it stands for. A press only sets the
 * kChoose timer; choose() then waits until the content is there and branches: a ready language is
 * applied in place and the menu refreshed, while one still lacking files is handed to the loading
 * scene through to_load. Both branches remove the entries, this one included, before they finish.
 * Pulse and wobble are advanced in onStep and read in onDraw.
 */
#include "languages/list/obj_english.h"

#include <cmath>

#include "analytics/send_event.h"
#include "analytics/time_helpers.h"
#include "art/menu_art.h"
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
#include "languages/list/obj_lang.h"
#include "languages/packs/content_server.h"
#include "languages/packs/loaded.h"
#include "languages/use_language.h"
#include "progress/progress_store.h"
#include "ui/overlays.h"

namespace languages {

namespace {
constexpr double kPulseTop = 1.1, kPulseStep = 0.01, kTolerance = 0.00001;
constexpr int kChooseDelay = 2;
constexpr double kWobbleSwing = 9, kWobblePace = 0.8;  // units, radians per frame
constexpr const char* kWobbleSound = "snd_button_click";
constexpr double kWobbleGain = 0.35;  // softer than a press
}  // namespace

void obj_english::onCreate() {
  pictureIndex = content::get_lng_numb(game(), code);
  setSprite(languageSpriteName(core::languageRecords(game()), code));
  imageSpeed = 0;
  // Built-in pills share one sprite and differ by frame; a downloaded code uses frame 0 of the
  // other sprite.
  imageIndex = content::is_local_lng(game(), code) ? pictureIndex : 0;
  track_back_key = true;
}

double obj_english::wobbleOffset() const {
  if (wobbleLeft_ <= 0) return 0;
  const double t = static_cast<double>(kWobbleFrames - wobbleLeft_);
  // The sine swings while the factor in front of it falls from 1 towards 0: with 22 of 24 frames
  // left, t is 2 and the offset is 9 * 22/24 * sin(1.6), about 8.2 units.
  return kWobbleSwing * (static_cast<double>(wobbleLeft_) / kWobbleFrames) * std::sin(t * kWobblePace);
}

void wobbleLanguageList(engine::Game& game) {
  bool any = false, still = false;
  game.each<obj_english>([&](obj_english& e) { any = true, still |= e.wobbling(); });
  // One entry still moving holds back the restart for the whole list, so the entries swing in
  // step.
  if (!any || still) return;
  game.each<obj_english>([](obj_english& e) { e.wobble(); });
  if (progress::gameProgress(game).getBool("sound"))
    game.sounds().play(kWobbleSound, kWobbleGain, audio::kPriorityClick);
}

void obj_english::onStep() {
  if (wobbleLeft_ > 0) --wobbleLeft_;
  if (!pulsing_) return;
  if (growing_) {
    pulseScale = std::min(kPulseTop, pulseScale + kPulseStep);
    // The tolerance absorbs rounding in the repeated 0.01 steps; the scale takes about ten frames
    // from 1 to 1.1 and as many back.
    if (pulseScale >= kPulseTop - kTolerance) growing_ = false;
  } else {
    pulseScale = std::max(1.0, pulseScale - kPulseStep);
    if (pulseScale <= 1 + kTolerance) growing_ = true;
  }
}

void obj_english::onPressed() {
  audio::playClick(game());
  core::session(game()).isMenuButtonsBlocked = false;
  setTimer(kChoose, kChooseDelay);
}

void obj_english::onTimer(int index) {
  if (index == kChoose) choose();
  if (index == kClose) destroy();
}

void obj_english::onBackKey() {
  auto& g = game();
  // Before a language has been chosen the back key does nothing, so it cannot dismiss the first
  // run's list.
  if (!langChosen(g)) return;
  removeLanguageList(g, true);
}

void obj_english::choose() {
  // Where the content comes over the network, the list waits (and the page shows the fetch) until
  // the language's pictures and voices are there: the menu rebuilds from them at once.
  if (!game().os().contentReady(content::contentLanguage(game(), code))) {
    // Asks again a frame later; the loop ends once contentReady answers true.
    setTimer(kChoose, 1);
    return;
  }
  auto* list = game().first<obj_btn_get_list>();
  if (loaded(game(), code, list ? list->files : std::vector<std::string>{}))
    chooseReady();
  else
    chooseDownload();
}

void obj_english::chooseReady() {
  auto& g = game();
  auto& s = core::session(g);
  const std::string chosen = code;  // this entry is removed on the way
  // Read before markLangChosen below, or the first choice could no longer be told apart when the
  // events are sent.
  const bool firstChoice = !langChosen(g);
  progress::gameProgress(g).set("language", chosen);
  useLanguage(g, chosen);
  progress::saveSettings(g);
  refreshMenuPictures(g);
  // The list entity stays, so a reply it holds is reused at the next opening.
  removeLanguageList(g, false);
  if (content::is_local_lng(game(), chosen) && networkConnected(g))
    g.http().get(contentBase(g) + "set_loc.php?loc=" + chosen);
  g.audio().stopAll();
  s.mainMenuHelloBabySound = false;
  ui::restartMenuGreeting(g);
  s.letterToUnlock = -1;
  markLangChosen(g);
  markFirstChoiceDone(g);
  ui::rebuildCarousel(g);
  if (core::fs(g) && firstChoice) {
    analytics::send_event(g, "first_session_start_session", "language_selection", "exit", chosen);
    analytics::send_event(g, "first_session_start_session", "main_menu", "enter", chosen);
  } else {
    analytics::send_event(g, "language_selection", core::fs(g) ? "first_session" : "general", "exit", chosen);
    analytics::send_event(g, "start_session", "main_menu", "enter", chosen);
  }
  analytics::send_eng_time_event(g);
}

void obj_english::chooseDownload() {
  auto& g = game();
  markLangChosen(g);
  content::languageState(g).to_load = code;
  // The dim layer is left up here, unlike in chooseReady; the scene change follows at once.
  removeLanguageList(g, false, false);
  core::sd(g, "GOTO LOAD ROOM");
  core::room_goter(g, "room_loading");
}

void obj_english::onDraw() {
  if (!sprite) return;
  // Pulse about the entry's middle; its position is its top-left corner.
  const double w = sprite->width(), h = sprite->height();
  auto& d = game().draw();
  // Half the growth goes to either side: a pill 100 wide at scale 1.1 is 110 wide and starts 5
  // left of x.
  const double left = x - (pulseScale - 1) * w / 2 + wobbleOffset(), top = y - (pulseScale - 1) * h / 2;
  if (current)
    if (const engine::Sprite* frame = game().sprites().find(art::kCurrentLanguageFrameSprite)) {
      // A gold frame round the language in use, as wide whatever the pulse.
      constexpr double kFrame = art::kCurrentLanguageFrame;
      // Dividing by the frame sprite's own size turns the wanted size in units into a drawing
      // scale.
      d.sprite(frame, 0, left - kFrame, top - kFrame, (w * pulseScale + 2 * kFrame) / frame->width(),
               (h * pulseScale + 2 * kFrame) / frame->height(), 0, blend, alpha);
    }
  d.sprite(sprite, static_cast<int>(imageIndex), left, top, pulseScale, pulseScale, 0, blend, alpha);
  // The download badge sits on the pill's right end, centred on its edge: the name keeps clear of it.
  const engine::Sprite* badge = ready ? nullptr : game().sprites().find("spr_lang_download");
  drawLanguageCode(game(), *sprite, code, left, top, pulseScale, badge ? badge->width() / 2.0 * pulseScale : 0);
  if (badge) d.sprite(badge, 0, left + w * pulseScale, top + h * pulseScale / 2, pulseScale, pulseScale, 0, blend, alpha);
}

}  // namespace languages
