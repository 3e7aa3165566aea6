/*
 * Runs the loading scene from request to outcome. onSceneStart saves the language in use, points
 * current_mod at the one to load and asks for the list; onStep then watches the file entities and
 * picks an ending: switchLanguage when all files are present, giveUp on failure, or
 * tellCouldNotLoad, which shows a message before giving up. The back key during downloads only
 * sets shared flags and leaves the ending to onStep. pre_mod must be saved before current_mod is
 * overwritten, since giving up restores it.
 */
#include "languages/packs/obj_loading.h"

#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/language_state.h"
#include "core/helpers.h"
#include "core/language_records.h"
#include "core/session.h"
#include "engine/game.h"
#include "input/obj_mtPool.h"
#include "languages/list/language_label.h"
#include "languages/packs/obj_file.h"
#include "languages/packs/pack_content.h"
#include "languages/use_language.h"
#include "progress/progress_store.h"
#include "ui/scene_backgrounds.h"

namespace languages {

namespace {
constexpr const char* kMainMenu = "newMainMenu";
constexpr const char* kLangIni = "lang.ini";
constexpr double kTextY = 330, kPillY = 90;
const engine::TextLook kLook{40, true, false, {58, 46, 84, 255}};
// Serves both as the file name in a pack's folder, with .ogg added, and as the sound played when
// that file is missing or does not start.
constexpr const char* kLoadingPrompt = "loading";

// The word "loading" of a language's record or of the device texts; "" where it has none.
std::string loadingWord(engine::Game& game, const std::string& code) {
  const std::string* word = core::languageRecords(game).text(code, "loading.word");
  return word ? *word : std::string();
}
}  // namespace

// An empty answer passes on to the next language; the result is still empty when English has no
// word either.
std::string loadingText(engine::Game& game) {
  if (auto word = loadingWord(game, content::languageState(game).to_load); !word.empty()) return word;
  if (auto word = loadingWord(game, core::session(game).language); !word.empty()) return word;
  return loadingWord(game, "en");
}

void obj_loading::onSceneStart() {
  auto& state = content::languageState(game());
  pre_mod = state.current_mod;
  state.current_mod = state.to_load;
  // Cleared before press() because an earlier visit can leave flags set: unloadable, for one, is
  // not cleared when the scene gives up.
  state.error = false;
  state.dl_all = false;
  state.unloadable = false;
  press();
  // Said in the language being loaded when its voice is here already, in the current one otherwise.
  const std::string own = state.to_load + "/" + kLoadingPrompt + ".ogg";
  if (!progress::gameProgress(game()).getBool("sound")) return;
  if (game().storage().exists(own) && audio::streamFile(game(), own) > 0) return;
  audio::playSound(game(), kLoadingPrompt);
}

double obj_loading::progress() {
  auto& g = game();
  const int all = g.count<obj_file>();
  // Without file entities there is nothing to divide by; with 3 of 12 files present the result is
  // 0.25.
  if (all == 0) return 0;
  return static_cast<double>(get_mod_loaded_cnt(g, content::languageState(g).to_load)) / all;
}

void obj_loading::onStep() {
  auto& g = game();
  // tellCouldNotLoad has destroyed the file entities, so without this return the test below for a
  // list without files could leave at once and cut the message short.
  if (couldNotLoad_) return;
  if (!g.exists<obj_file>()) {
    // A reply without files would leave the child waiting for ever: back to the menu as on failure.
    if (list) giveUp();
    return;
  }
  auto& state = content::languageState(g);
  // Tested before any failure, so a complete folder wins even after the back key.
  if (get_mod_loaded_cnt(g, state.to_load) == g.count<obj_file>()) return switchLanguage();
  if (state.dl_all && dl_finished(g)) {
    // Cleared so that one finished round is judged once.
    state.dl_all = false;
    if (state.error && state.unloadable) tellCouldNotLoad();
    else if (state.error) giveUp();
    state.error = false;
  }
}

void obj_loading::switchLanguage() {
  auto& g = game();
  auto& state = content::languageState(g);
  const std::string code = state.current_mod.empty() ? "en" : state.current_mod;
  g.storage().write(kLangIni, "[main]\nlang=" + code + "\n");
  progress::gameProgress(g).set("language", code);
  useLanguage(g, code);
  progress::saveSettings(g);
  g.each<obj_file>([](obj_file& f) { f.destroy(); });
  core::room_goter(g, kMainMenu);
}

void obj_loading::giveUp() {
  auto& g = game();
  // This scene changes the session's language and the pack words only in switchLanguage, so
  // current_mod is what has to be put back.
  content::languageState(g).current_mod = pre_mod;
  g.each<obj_file>([](obj_file& f) { f.destroy(); });
  core::room_goter(g, kMainMenu);
}

void obj_loading::tellCouldNotLoad() {
  auto& g = game();
  couldNotLoad_ = true;
  content::languageState(g).current_mod = pre_mod;  // nothing of the pack is used meanwhile
  g.each<obj_file>([](obj_file& f) { f.destroy(); });
  core::sd(g, std::string(kCouldNotLoad) + ": " + content::languageState(g).to_load);
  setTimer(kLeaveTimer, g.frames(kFailureSeconds));
}

void obj_loading::onTimer(int index) {
  if (index == kLeaveTimer) giveUp();
}

void obj_loading::onBackKey() {
  auto& g = game();
  if (couldNotLoad_) return giveUp();
  if (!g.exists<obj_file>()) {
    // Still waiting for the list: the child is not kept waiting on a slow server.
    if (list_handle != -1) g.http().cancel(list_handle), list_handle = -1;
    return giveUp();
  }
  // Downloads already sent go on; what arrives later stays, for the next try.
  g.each<obj_file>([](obj_file& f) { f.file_get = -1; });
  // With every handle at -1 dl_finished holds, so these two flags let the next onStep end the
  // loading.
  content::languageState(g).error = true;
  content::languageState(g).dl_all = true;
}

void obj_loading::onDraw() {
  auto& g = game();
  auto& d = g.draw();
  const double cx = g.sceneWidth() / 2.0;
  // The language being fetched, as its entry showed it in the list.
  const std::string& code = content::languageState(g).to_load;
  if (const engine::Sprite* pill = g.sprites().find(languageSpriteName(core::languageRecords(game()), code))) {
    const double left = cx - pill->width() / 2.0;
    d.sprite(pill, content::get_lng_numb(game(), code), left, kPillY);
    drawLanguageCode(g, *pill, code, left, kPillY);
  }
  if (couldNotLoad_) {
    d.text(cx, kTextY, kCouldNotLoad, kLook);
    return;
  }
  if (!g.exists<obj_file>()) {
    d.text(cx, kTextY, loadingText(g), kLook);
    return;
  }
  const engine::Sprite* bar = g.sprites().find("spr_progress_bar");
  if (!bar) return;
  const double w = bar->width(), left = cx - w / 2;
  d.sprite(bar, 0, left, kBarY);
  const double done = progress();
  // The filled frame is cut to the share done: a bar 400 wide at 0.25 shows its left 100.
  if (done > 0) d.spritePart(bar, 1, 0, 0, w * done, kBarHeight, left, kBarY);
  // The cast drops the fraction: 5 of 7 files show 71 %.
  d.text(cx, kTextY, std::to_string(static_cast<int>(done * 100)) + " %", kLook);
}

void registerLoadingScene(engine::Game& game) {
  // Added along with the scene, but the generator answers wherever the catalogue asks it for a
  // pack sprite.
  addPackPictures(game);
  game.addScene({"room_loading", 1024, 576, [](engine::Game& g) {
                   g.create<input::obj_mtPool>(0, 0);
                   g.create<ui::BackgroundLearn_2>(0, 0, ui::BackgroundLearn_2::kDepth);
                   g.create<obj_loading>(obj_btn_get_list::kX, 0, 0);
                 }});
}

}  // namespace languages
