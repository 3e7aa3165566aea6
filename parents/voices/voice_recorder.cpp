#include "parents/voices/voice_recorder.h"

#include <algorithm>
#include <cmath>

#include "audio/playback_context.h"
#include "audio/recorded_voices.h"
#include "audio/sound_playback.h"
#include "audio/voice_shaping.h"
#include "engine/game.h"

namespace parents {

namespace {
constexpr double kMeterSeconds = 0.05;  // the meter shows the last 50 ms
constexpr double kMeterFloorDb = -50;   // an empty meter
}  // namespace

void voiceRecorder::onDestroy() { closeMicrophone(); }
void voiceRecorder::onSceneEnd() { closeMicrophone(); }

void voiceRecorder::closeMicrophone() {
  if (auto& mic = game().platform().microphone) mic->close();
}

bool voiceRecorder::start(const std::string& name) {
  if (state_ != State::Idle) return false;
  name_ = name;
  heard_.clear();
  level_ = 0;
  auto& mic = game().platform().microphone;
  const auto opened = mic && platform::OggVorbisWriter::available() ? mic->open() : platform::Microphone::Opened::Missing;
  if (opened != platform::Microphone::Opened::Yes) {
    outcome_ = opened == platform::Microphone::Opened::Refused ? Outcome::Refused : Outcome::NoMicrophone;
    return false;
  }
  rate_ = mic->sampleRate();
  audio::prepareVoicesFolder(game(), audio::recordableCode(game(), name));  // now, not in the middle of saving
  game().audio().stopAll();  // the game's own voice is not recorded with the grown-up's
  outcome_ = Outcome::None;
  state_ = State::Listening;
  return true;
}

void voiceRecorder::stop() {
  if (state_ == State::Listening) finishListening();
}

double voiceRecorder::seconds() const { return rate_ > 0 ? double(heard_.size()) / rate_ : 0; }

void voiceRecorder::onStep() {
  if (state_ == State::Listening) listen();
  else if (state_ == State::Saving) encodeSome();
}

void voiceRecorder::listen() {
  auto& mic = game().platform().microphone;
  const std::size_t before = heard_.size();
  if (mic) mic->take(heard_);
  const auto most = static_cast<std::size_t>(kMostSeconds * rate_);
  if (heard_.size() > most) heard_.resize(most);
  // The meter: the power of the last moments, on a scale from -50 dB to full.
  const auto span = std::min(heard_.size(), std::max(heard_.size() - before, static_cast<std::size_t>(kMeterSeconds * rate_)));
  double sum = 0;
  for (std::size_t i = heard_.size() - span; i < heard_.size(); ++i) sum += double(heard_[i]) * heard_[i];
  const double db = span ? 10 * std::log10(sum / double(span) + 1e-12) : kMeterFloorDb;
  level_ = std::clamp((db - kMeterFloorDb) / -kMeterFloorDb, 0.0, 1.0);
  if (heard_.size() >= most) finishListening();
}

void voiceRecorder::finishListening() {
  closeMicrophone();
  level_ = 0;
  auto shaped = audio::shapeRecording(heard_, rate_);
  heard_.clear();
  if (!shaped) {
    state_ = State::Idle;
    outcome_ = Outcome::NothingHeard;
    return;
  }
  shaped_ = std::move(*shaped);
  encoded_ = 0;
  state_ = State::Saving;  // the encoder starts next frame: its set-up is a frame's work of its own
}

void voiceRecorder::encodeSome() {
  if (!writer_) {
    writer_ = std::make_unique<platform::OggVorbisWriter>(rate_);
    return;
  }
  const std::size_t n = std::min<std::size_t>(kEncodedPerFrame, shaped_.size() - encoded_);
  writer_->write(shaped_.data() + encoded_, n);
  encoded_ += n;
  if (encoded_ < shaped_.size()) return;
  const std::string bytes = writer_->finish();
  writer_.reset();
  shaped_.clear();
  state_ = State::Idle;
  if (bytes.empty() || !audio::saveRecordedVoice(game(), name_, bytes)) {
    game().log().line("recorded voice " + name_ + " could not be stored");
    outcome_ = Outcome::CannotSave;
    return;
  }
  outcome_ = Outcome::Saved;
  ++saves_;
  // The grown-up hears at once what the child will hear.
  if (audio::context::soundOn(game())) game().sounds().play(name_, 1, audio::kPriorityWord, false);
}

}  // namespace parents
