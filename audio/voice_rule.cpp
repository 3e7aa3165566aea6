/*
 * Keeps spoken voices from talking over each other. A voice starts at once when nothing speaks;
 * otherwise it takes the single waiting place, and a frame hook starts it when the others have
 * ended. The shared state is the VoiceRule service, which the public functions reach through
 * rule(), so ended voices are dropped before anything is decided. Leaving a scene stops its voices
 * but spares those asked for while the scene change was pending.
 */
#include "audio/voice_rule.h"

#include <algorithm>

#include "audio/sound_playback.h"

namespace audio {

namespace {

bool plays(engine::Game& game, const VoiceRule::Voice& v) { return game.audio().isPlaying(v.id); }

void startNow(engine::Game& game, VoiceRule& r, VoiceRule::Waiting w) {
  const platform::VoiceId id = w.start();
  // A negative id means nothing started, so nothing is noted and later voices are not held up.
  if (id >= 0)
    r.voices.push_back({std::move(w.name), id, game.frame() + static_cast<std::uint64_t>(w.frames), w.asker,
                        w.forComingScene});
}

// A voice has ended once it stops or its length has run: on its last frame the next may start.
void forgetEnded(engine::Game& game, VoiceRule& r) {
  std::erase_if(r.voices, [&](const VoiceRule::Voice& v) { return !plays(game, v) || game.frame() >= v.ends; });
}

void startWaiting(engine::Game& g);

void leaveScene(engine::Game& g) {
  auto& r = g.service<VoiceRule>();
  for (auto& v : r.voices)
    if (!v.forComingScene) g.audio().stop(v.id);
  std::erase_if(r.voices, [](const VoiceRule::Voice& v) { return !v.forComingScene; });
  // From here on the spared voices belong to the new scene and will stop when that one is left.
  for (auto& v : r.voices) v.forComingScene = false;
  if (r.waiting && !r.waiting->forComingScene) r.waiting.reset();
  if (r.waiting) r.waiting->forComingScene = false;
  startWaiting(g);  // the coming scene's voice waited for the one just stopped
}

// The waiting voice starts on the first frame nothing speaks.
void startWaiting(engine::Game& g) {
  auto& r = g.service<VoiceRule>();
  if (!r.waiting) return;
  forgetEnded(g, r);
  if (!r.voices.empty()) return;
  VoiceRule::Waiting w = std::move(*r.waiting);
  // The place is emptied before the start, so a voice that fails to start is not tried again every
  // frame.
  r.waiting.reset();
  startNow(g, r, std::move(w));
}

VoiceRule& rule(engine::Game& game) {
  auto& r = game.service<VoiceRule>();
  // The hooks are registered once, on first use; a second registration would run them twice.
  if (!r.watching) {
    r.watching = true;
    game.onSceneLeft(leaveScene);
    game.onFrameStart(startWaiting);
  }
  forgetEnded(game, r);
  return r;
}

// At least 1, so a caller's timer never gets zero: a voice ending at frame 160 has 60 left at
// frame 100.
int framesLeft(engine::Game& game, const VoiceRule::Voice& v) {
  return v.ends > game.frame() ? static_cast<int>(v.ends - game.frame()) : 1;
}

int framesUntilPlayingEnd(engine::Game& game, const VoiceRule& r) {
  int left = 0;
  for (const auto& v : r.voices) left = std::max(left, framesLeft(game, v));
  return left;
}

bool scriptSpeaks(const VoiceRule& r) {
  return std::any_of(r.voices.begin(), r.voices.end(), [](const auto& v) { return v.asker == Asker::Script; }) ||
         (r.waiting && r.waiting->asker == Asker::Script);
}

}  // namespace

int startVoice(engine::Game& game, const std::string& name, int frames, std::function<platform::VoiceId()> start,
               Asker asker) {
  if (frames < 0) return -1;
  startWaiting(game);  // its turn has come this frame: it goes first
  auto& r = rule(game);
  // Asking again for a voice that is playing neither restarts nor queues it; the caller gets the
  // time it has left.
  for (const auto& v : r.voices)
    if (v.name == name) return framesLeft(game, v);
  const int wait = framesUntilPlayingEnd(game, r);
  if (r.waiting && r.waiting->name == name) return wait + r.waiting->frames;
  // A tap gives way while a script's voice plays or waits, so it can neither queue behind it nor
  // take its place.
  if (asker == Asker::Tap && scriptSpeaks(r)) return kNothingPlayed;
  VoiceRule::Waiting w{name, frames, std::move(start), asker, game.sceneChangePending()};
  if (r.voices.empty()) {
    startNow(game, r, std::move(w));
    return frames;
  }
  // Replaces whatever was waiting, which is then never spoken. With 40 frames left to play and a
  // new voice of 30, the caller is told 70.
  r.waiting = std::move(w);
  return wait + frames;
}

// A voice still waiting for its turn counts as playing.
bool voicePlaying(engine::Game& game, const std::string& name) {
  const auto& r = rule(game);
  return std::any_of(r.voices.begin(), r.voices.end(), [&](const auto& v) { return v.name == name; }) ||
         (r.waiting && r.waiting->name == name);
}

bool anyVoicePlaying(engine::Game& game) {
  const auto& r = rule(game);
  return !r.voices.empty() || r.waiting.has_value();
}

int framesUntilVoicesEnd(engine::Game& game) {
  const auto& r = rule(game);
  const int playing = framesUntilPlayingEnd(game, r);
  return r.waiting ? playing + r.waiting->frames : playing;
}

void stopVoices(engine::Game& game) {
  auto& r = rule(game);
  for (const auto& v : r.voices) game.audio().stop(v.id);
  r.voices.clear();
  // Without this the waiting voice would start on the next frame, as nothing speaks any more.
  r.waiting.reset();
}

}  // namespace audio
