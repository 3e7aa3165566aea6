/*
 * Leaves loading to the decoder, records what is played, and works out from the clock whether a
 * voice still sounds. played_, stopped_ and voices_ share one index, so they must grow and shrink
 * together. A sound counts as loaded while paths_ holds it, which play and isPlaying both check.
 */
#include "platform/headless/headless_audio.h"

#include <algorithm>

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
  // Done before the new record is added, so all three lists are settled when it goes in. Voice ids
  // go on rising whatever is forgotten, so none is used twice.
  if (played_.size() >= kKeptPlays) forgetFinished();
  played_.push_back({sound, it->second, gain, priority, loop, clock_.micros()});
  stopped_.push_back(false);
  voices_.push_back(nextVoice_);
  return nextVoice_++;
}

std::ptrdiff_t HeadlessAudio::indexOf(VoiceId voice) const {
  // The binary search needs voices_ in rising order, which play and forgetFinished both keep.
  const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice);
  return it != voices_.end() && *it == voice ? it - voices_.begin() : -1;
}

// Of the oldest half, the plays that are over go; one still sounding (a loop) keeps its record,
// which answers isPlaying, stop and setGain.
void HeadlessAudio::forgetFinished() {
  // With 4096 records the first 2048 are looked at; if 2000 of them are over, 2096 remain, in the
  // same order.
  const std::size_t half = played_.size() / 2;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < played_.size(); ++i) {
    // isPlaying searches voices_ while it is being packed. That works because whatever stands
    // before i is still lower than voices_[i], and what follows is higher.
    if (i < half && !isPlaying(voices_[i])) continue;
    played_[kept] = std::move(played_[i]);
    stopped_[kept] = stopped_[i];
    voices_[kept] = voices_[i];
    ++kept;
  }
  played_.resize(kept);
  stopped_.resize(kept);
  voices_.resize(kept);
}

bool HeadlessAudio::isPlaying(VoiceId voice) const {
  const std::ptrdiff_t i = indexOf(voice);
  if (i < 0 || stopped_[i]) return false;
  const Played& p = played_[i];
  if (!paths_.count(p.sound)) return false;  // unloading a sound stops its voices, as the mixer does
  if (p.loop) return true;
  // A sound of 1.5 seconds started at 2,000,000 plays until the clock reads 3,500,000, when it is
  // over.
  return clock_.micros() - p.startMicros < static_cast<std::int64_t>(lengthSeconds(p.sound) * 1e6);
}

void HeadlessAudio::setGain(VoiceId voice, double gain) {
  if (const std::ptrdiff_t i = indexOf(voice); i >= 0) played_[i].gain = gain;
}

void HeadlessAudio::stop(VoiceId voice) {
  if (const std::ptrdiff_t i = indexOf(voice); i >= 0) stopped_[i] = true;
}

void HeadlessAudio::stopAll() { stopped_.assign(stopped_.size(), true); }

}  // namespace platform::headless
