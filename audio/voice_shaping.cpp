#include "audio/voice_shaping.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

constexpr double kWindowSeconds = 0.02;
constexpr double kGateFloor = 1e-6;      // -60 dB: quieter windows are not speech
constexpr double kRelativeGate = 0.1;    // -10 dB under the mean of the loud windows
constexpr double kQuietestSpeech = 3.2e-5;  // -45 dB: a recording whose loudest window is quieter heard nothing
constexpr double kSpeechBelowPeak = 1e-4;  // a window 40 dB under the loudest is silence around the words
constexpr double kMargin = 0.03;         // seconds kept before the first and after the last spoken window
constexpr double kFadeSeconds = 0.01;
constexpr float kCeiling = 0.95f;        // the limiter's knee

std::vector<double> windowPowers(const std::vector<float>& s, int rate, std::size_t& window) {
  window = std::max<std::size_t>(1, static_cast<std::size_t>(rate * kWindowSeconds));
  std::vector<double> p;
  for (std::size_t i = 0; i < s.size(); i += window) {
    const std::size_t end = std::min(s.size(), i + window);
    double sum = 0;
    for (std::size_t j = i; j < end; ++j) sum += double(s[j]) * s[j];
    p.push_back(sum / double(end - i));
  }
  return p;
}

float limit(float v) {
  const float a = std::fabs(v);
  if (a <= kCeiling) return v;
  const float over = (a - kCeiling) / (1 - kCeiling);
  return std::copysign(kCeiling + (1 - kCeiling) * std::tanh(over), v);
}

}  // namespace

double loudnessOf(const std::vector<float>& samples, int rate) {
  std::size_t window = 0;
  const auto p = windowPowers(samples, rate, window);
  double a = 0;
  int k = 0;
  for (double v : p)
    if (v > kGateFloor) a += v, ++k;
  if (k == 0) return kSilenceLoudness;
  const double gate = a / k * kRelativeGate;
  double b = 0;
  int m = 0;
  for (double v : p)
    if (v > kGateFloor && v > gate) b += v, ++m;
  return 10 * std::log10(b / m);
}

std::vector<float> trimSilence(const std::vector<float>& samples, int rate) {
  std::size_t window = 0;
  const auto p = windowPowers(samples, rate, window);
  const double loudest = p.empty() ? 0 : *std::max_element(p.begin(), p.end());
  if (loudest <= kQuietestSpeech) return {};
  const double threshold = std::max(kGateFloor, loudest * kSpeechBelowPeak);
  std::size_t first = 0, last = p.size() - 1;
  while (p[first] <= threshold) ++first;
  while (p[last] <= threshold) --last;
  const auto margin = static_cast<std::size_t>(rate * kMargin);
  const std::size_t from = first * window > margin ? first * window - margin : 0;
  const std::size_t to = std::min(samples.size(), (last + 1) * window + margin);
  return {samples.begin() + static_cast<std::ptrdiff_t>(from), samples.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::optional<std::vector<float>> shapeRecording(const std::vector<float>& samples, int rate) {
  if (rate <= 0) return std::nullopt;
  // A microphone's steady offset is no part of the voice.
  double mean = 0;
  for (float v : samples) mean += v;
  mean = samples.empty() ? 0 : mean / double(samples.size());
  std::vector<float> centred(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) centred[i] = static_cast<float>(samples[i] - mean);
  std::vector<float> voice = trimSilence(centred, rate);
  if (voice.size() < static_cast<std::size_t>(rate * kShortestVoiceSeconds)) return std::nullopt;
  // Soft ends, so the cut makes no click.
  const std::size_t fade = std::min(voice.size() / 2, static_cast<std::size_t>(rate * kFadeSeconds));
  for (std::size_t i = 0; i < fade; ++i) {
    const float g = float(i) / float(fade);
    voice[i] *= g;
    voice[voice.size() - 1 - i] *= g;
  }
  // Two passes, as the bake levels: the limiter takes a little loudness away, the second gives it back.
  for (int pass = 0; pass < 2; ++pass) {
    const double loudness = loudnessOf(voice, rate);
    if (loudness <= kSilenceLoudness) return std::nullopt;
    const auto gain = static_cast<float>(std::pow(10.0, (kVoiceLoudness - loudness) / 20));
    for (float& v : voice) v = limit(v * gain);
  }
  return voice;
}

}  // namespace audio
