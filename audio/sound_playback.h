// Speaking to the child: voice prompts, letter names, picture words, clicks and streamed voices of
// downloaded languages. Every function that speaks returns how long it speaks, in frames, so the
// caller can start a timer for its next step; 1 means nothing was played.
#pragma once
#include <string>

#include "audio/voice_rule.h"
#include "engine/game.h"

namespace audio {

// Playback priorities: a busy mixer drops the lowest first.
inline constexpr int kPriorityWord = 0;  // letter names and picture words
inline constexpr int kPriorityClick = 1;
inline constexpr int kPriorityPrompt = 2;  // prompts and sounds played by name
inline constexpr int kPriorityStream = 10;

inline constexpr int kNothingPlayed = 1;             // frames
inline constexpr int kMissingByName = 15;            // frames, for play_sound_by_name
inline constexpr double kStreamedWordSeconds = 1.5;  // a picture word of a downloaded language
inline constexpr double kClickGain = 0.5;

// A voice prompt by id (see prompts.h) in the stored language; honours the sound switch.
int playSound(engine::Game& game, const std::string& id);
// Whether the prompt `id` is still speaking.
bool promptPlaying(engine::Game& game, const std::string& id);
// The spoken name of a letter (1-based) of the current alphabet; asked by a tap unless a scene's
// script says it (then it waits its turn instead of being dropped while a prompt speaks).
int playLetterSound(engine::Game& game, int letter, Asker asker = Asker::Tap);
// The word of a letter's picture slot (1..3); stops every other sound first.
int playPictureSound(engine::Game& game, int letter, int slot);
// "try_again", "keep_it_up" or "you_can_make_it", with equal chance; its length.
int playInspirationSound(engine::Game& game);
// The button click, at half volume, when the sound switch is on.
void playClick(engine::Game& game);
// Any sound asset by name, whatever the sound switch says (callers check it); 15 when missing.
int play_sound_by_name(engine::Game& game, const std::string& name);
// Streams a file of the app's storage (e.g. "fr/great.ogg"); paths leaving the storage are refused.
void play_file(engine::Game& game, const std::string& path);
// The same, giving the file's own length in frames; -1 when it is missing or cannot be decoded.
int streamFile(engine::Game& game, const std::string& path);
// The Spanish asset whose length a downloaded prompt could borrow for its pause; the game
// measures the downloaded file instead, so voices never overlap.
std::string getLocalSound(const std::string& id);
// Notes a played sound for the sound-debug overlay (only while its switch is on).
void dbg_sound(engine::Game& game, const std::string& name);

// Whether a language has built-in voices (it has a language record: "en", "es", "ru", "pt").
bool isBuiltInVoice(engine::Game& game, const std::string& code);

}  // namespace audio
