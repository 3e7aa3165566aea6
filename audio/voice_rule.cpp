#include "audio/voice_rule.h"

#include <algorithm>

namespace audio {

namespace {

bool plays(engine::Game& game, const VoiceRule::Voice& v) { return game.audio().isPlaying(v.id); }

VoiceRule& rule(engine::Game& game) {
  auto& r = game.service<VoiceRule>();
  if (!r.watchingScenes) {
    r.watchingScenes = true;
    game.onSceneLeft([](engine::Game& g) {
      auto& voices = g.service<VoiceRule>().voices;
      for (auto& v : voices)
        if (!v.forComingScene) g.audio().stop(v.id);
      std::erase_if(voices, [](const VoiceRule::Voice& v) { return !v.forComingScene; });
      for (auto& v : voices) v.forComingScene = false;
    });
  }
  std::erase_if(r.voices, [&](const VoiceRule::Voice& v) { return !plays(game, v); });
  return r;
}

int framesLeft(engine::Game& game, const VoiceRule::Voice& v) {
  return v.ends > game.frame() ? static_cast<int>(v.ends - game.frame()) : 1;
}

}  // namespace

int startVoice(engine::Game& game, const std::string& name, int frames,
               const std::function<platform::VoiceId()>& start) {
  if (frames < 0) return -1;
  auto& r = rule(game);
  for (const auto& v : r.voices)
    if (v.name == name) return framesLeft(game, v);
  const platform::VoiceId id = start();
  if (id >= 0)
    r.voices.push_back({name, id, game.frame() + static_cast<std::uint64_t>(frames), game.sceneChangePending()});
  return frames;
}

bool voicePlaying(engine::Game& game, const std::string& name) {
  const auto& voices = rule(game).voices;
  return std::any_of(voices.begin(), voices.end(), [&](const auto& v) { return v.name == name; });
}

bool anyVoicePlaying(engine::Game& game) { return !rule(game).voices.empty(); }

int framesUntilVoicesEnd(engine::Game& game) {
  int left = 0;
  for (const auto& v : rule(game).voices) left = std::max(left, framesLeft(game, v));
  return left;
}

void stopVoices(engine::Game& game) {
  auto& r = rule(game);
  for (const auto& v : r.voices) game.audio().stop(v.id);
  r.voices.clear();
}

}  // namespace audio
