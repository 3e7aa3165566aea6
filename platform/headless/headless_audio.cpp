#include "platform/headless/headless_audio.h"

namespace platform::headless {

HeadlessAudio::HeadlessAudio(std::unique_ptr<Audio> decoder, const Os& clock)
    : decoder_(std::move(decoder)), clock_(clock) {}

SoundId HeadlessAudio::load(const std::string& path) {
  const SoundId id = decoder_ ? decoder_->load(path) : -1;
  if (id >= 0) paths_[id] = path;
  return id;
}

SoundId HeadlessAudio::loadBytes(std::string_view bytes, const std::string& label) {
  const SoundId id = decoder_ ? decoder_->loadBytes(bytes, label) : -1;
  if (id >= 0) paths_[id] = label;
  return id;
}

void HeadlessAudio::unload(SoundId sound) {
  if (decoder_) decoder_->unload(sound);
  paths_.erase(sound);
}

double HeadlessAudio::lengthSeconds(SoundId sound) const { return decoder_ ? decoder_->lengthSeconds(sound) : 0; }

VoiceId HeadlessAudio::play(SoundId sound, double gain, int priority, bool loop) {
  auto it = paths_.find(sound);
  if (it == paths_.end()) return -1;
  played_.push_back({sound, it->second, gain, priority, loop, clock_.micros()});
  stopped_.push_back(false);
  return static_cast<VoiceId>(played_.size() - 1);
}

bool HeadlessAudio::isPlaying(VoiceId voice) const {
  if (voice < 0 || voice >= static_cast<VoiceId>(played_.size()) || stopped_[voice]) return false;
  const Played& p = played_[voice];
  if (!paths_.count(p.sound)) return false;  // unloading a sound stops its voices, as the mixer does
  if (p.loop) return true;
  return clock_.micros() - p.startMicros < static_cast<std::int64_t>(lengthSeconds(p.sound) * 1e6);
}

void HeadlessAudio::setGain(VoiceId voice, double gain) {
  if (voice >= 0 && voice < static_cast<VoiceId>(played_.size())) played_[voice].gain = gain;
}

void HeadlessAudio::stop(VoiceId voice) {
  if (voice >= 0 && voice < static_cast<VoiceId>(played_.size())) stopped_[voice] = true;
}

void HeadlessAudio::stopAll() { stopped_.assign(stopped_.size(), true); }

}  // namespace platform::headless
