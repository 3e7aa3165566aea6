#include "audio/sound_playback.h"

#include "core/language_records.h"
#include "audio/playback_context.h"
#include "audio/prompts.h"
#include "audio/sound_debug.h"
#include "audio/stream_cache.h"
#include "audio/voice_rule.h"
#include "content/pack_words.h"

namespace audio {

namespace {

constexpr const char* kBorrowedLetterSound = "es_ch";
constexpr const char* kReviewRoom = "reviewRoom";

// Plays a named asset; its length in frames, or -1 when it is missing or undecodable.
int playAsset(engine::Game& game, const std::string& name, int priority, double gain = 1) {
  // The length is asked for first, so a missing asset is neither sent to the mixer nor noted in
  // the debug list.
  const int frames = game.sounds().lengthFrames(name);
  if (frames < 0) return -1;
  game.sounds().play(name, gain, priority, false);
  dbg_sound(game, name);
  return frames;
}

// A spoken asset: under the voice rule, so asked again while it plays it goes on and is not doubled.
int speakAsset(engine::Game& game, const std::string& name, int priority, Asker asker) {
  return startVoice(
      game, name, game.sounds().lengthFrames(name),
      [&game, name, priority] {
        dbg_sound(game, name);
        return game.sounds().play(name, 1, priority, false);
      },
      asker);
}

int streamVoice(engine::Game& game, const std::string& path, Asker asker);

// What a letter says in place of a prompt (one no word starts with, about its pictures); "" for none.
std::string letterPrompt(engine::Game& game, const std::string& code, int letter, const std::string& id) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  const core::LetterRecord* l = r ? r->letter(letter) : nullptr;
  if (!l) return {};
  auto it = l->prompts.find(id);
  return it == l->prompts.end() ? std::string() : it->second;
}

int orNothing(int frames) { return frames < 0 ? kNothingPlayed : frames; }

}  // namespace

bool isBuiltInVoice(engine::Game& game, const std::string& code) { return core::languageRecord(game, code) != nullptr; }

std::string getLocalSound(const std::string& id) {
  return isPromptId(id) ? "es_" + id : std::string(kBorrowedLetterSound);
}

namespace {
// What a prompt plays in the stored language: a stream's path, an asset's name, or "" for none.
std::string promptVoice(engine::Game& game, const std::string& id) {
  const std::string code = context::storedLanguage(game);
  if (!isBuiltInVoice(game, code)) return code + "/" + id + ".ogg";
  if (!isPromptId(id)) return "";
  if (game.sceneName() != kReviewRoom) {
    if (auto special = letterPrompt(game, code, context::currentLetter(game), id); !special.empty()) return special;
  }
  return code + "_" + id;
}
}  // namespace

namespace {
int speakPrompt(engine::Game& game, const std::string& id, Asker asker) {
  if (!context::soundOn(game)) return kNothingPlayed;
  const std::string voice = promptVoice(game, id);
  if (voice.empty()) return kNothingPlayed;
  if (!isBuiltInVoice(game, context::storedLanguage(game))) return orNothing(streamVoice(game, voice, asker));
  return orNothing(speakAsset(game, voice, kPriorityPrompt, asker));
}
}  // namespace

int playSound(engine::Game& game, const std::string& id) { return speakPrompt(game, id, Asker::Script); }

bool promptPlaying(engine::Game& game, const std::string& id) {
  const std::string voice = promptVoice(game, id);
  return !voice.empty() && voicePlaying(game, voice);
}

int playLetterSound(engine::Game& game, int letter, Asker asker) {
  if (!context::soundOn(game)) return kNothingPlayed;
  if (!isBuiltInVoice(game, context::storedLanguage(game)))
    return speakPrompt(game, "letter_" + std::to_string(letter), asker);
  const std::string name = context::letterSound(game, letter);
  if (name.empty()) return kNothingPlayed;
  return orNothing(speakAsset(game, name, kPriorityWord, asker));
}

int playPictureSound(engine::Game& game, int letter, int slot) {
  if (!context::soundOn(game)) return kNothingPlayed;
  const std::string name =
      isBuiltInVoice(game, context::storedLanguage(game)) ? context::pictureSound(game, letter, slot) : "";
  // While a voice speaks the word takes its turn under the voice rule; otherwise the effects and
  // music give way to it.
  if (!anyVoicePlaying(game)) game.audio().stopAll();
  if (const std::string code = context::storedLanguage(game); !isBuiltInVoice(game, code)) {
    // A pack's own word, when it brought one; otherwise the pause a silent word is given.
    if (const std::string stem = content::packWordSound(game, letter, slot); !stem.empty())
      if (const int frames = streamVoice(game, code + "/" + stem + ".ogg", Asker::Tap); frames > 0) return frames;
    return game.frames(kStreamedWordSeconds);
  }
  if (name.empty()) return kNothingPlayed;
  return orNothing(speakAsset(game, name, kPriorityWord, Asker::Tap));
}

int playInspirationSound(engine::Game& game) {
  // The bound is inclusive: three ids give a highest index of 2.
  return playSound(game, kInspirationIds[game.irandom(std::size(kInspirationIds) - 1)]);
}

void playClick(engine::Game& game) {
  if (context::soundOn(game)) playAsset(game, "snd_button_click", kPriorityClick, kClickGain);
}

int play_sound_by_name(engine::Game& game, const std::string& name) {
  const int frames = playAsset(game, name, kPriorityPrompt);
  return frames < 0 ? kMissingByName : frames;
}

void play_file(engine::Game& game, const std::string& path) { streamFile(game, path); }

int streamFile(engine::Game& game, const std::string& path) { return streamVoice(game, path, Asker::Script); }

namespace {
int streamVoice(engine::Game& game, const std::string& path, Asker asker) {
  // Only files inside the app's storage: a name that would leave it counts as missing.
  const auto full = game.storage().resolve(path);
  std::error_code ec;
  if (!full || !std::filesystem::is_regular_file(*full, ec)) {
    game.log().line(path + " doesn't exists");
    return -1;
  }
  auto& cache = game.service<StreamCache>();
  const platform::SoundId sound = cache.open(path, full->string());
  if (sound < 0) return -1;
  // The file's own length, so the next prompt waits for this one.
  const int frames = std::max(1, game.frames(game.audio().lengthSeconds(sound)));
  return startVoice(
      game, path, frames,
      [&game, &cache, sound, path] {
        const platform::VoiceId voice = game.sounds().playLoaded(sound, path, 1, kPriorityStream, false);
        cache.played(sound, voice);
        dbg_sound(game, path);
        return voice;
      },
      asker);
}
}  // namespace

void dbg_sound(engine::Game& game, const std::string& name) {
  auto& d = game.service<SoundDebug>();
  if (!d.debug_sound) return;
  d.names.push_back(name);
  // The ninth name pushes out the oldest, which keeps the list at eight.
  if (d.names.size() > SoundDebug::kKept) d.names.erase(d.names.begin());
}

}  // namespace audio
