// A grown-up's recording made into a voice like the baked ones: the silence around the words cut
// off, then levelled to the baked voices' loudness (-18 dB, measured as tools/loudness.sh measures:
// the mean power of the spoken 20 ms windows), with a limiter for the peaks.
#pragma once
#include <optional>
#include <vector>

namespace audio {

inline constexpr double kVoiceLoudness = -18;    // dB below full scale
inline constexpr double kShortestVoiceSeconds = 0.2;
inline constexpr double kSilenceLoudness = -99;  // what loudnessOf gives for silence

// The loudness of mono samples in dB below full scale, gated as the bake gates it.
double loudnessOf(const std::vector<float>& samples, int rate);
// The samples from just before the first spoken window to just after the last; empty when nothing
// but silence was heard.
std::vector<float> trimSilence(const std::vector<float>& samples, int rate);
// Trimmed and levelled; nothing when it is silence or shorter than 0.2 s once trimmed.
std::optional<std::vector<float>> shapeRecording(const std::vector<float>& samples, int rate);

}  // namespace audio
