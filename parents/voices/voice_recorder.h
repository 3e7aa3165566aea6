// Records one letter name or word from the microphone: at most five seconds, with a level for the
// meter, then trimmed, levelled and encoded a little each frame, and stored as the recorded voice of
// that name. Nothing is stored when nothing was heard; without a microphone nothing changes at all.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "platform/ogg_vorbis_writer.h"

namespace parents {

class voiceRecorder : public engine::Entity {
 public:
  enum class State { Idle, Listening, Saving };
  enum class Outcome { None, Saved, NothingHeard, NoMicrophone, Refused, CannotSave };
  static constexpr double kMostSeconds = 5;
  static constexpr int kEncodedPerFrame = 4096;  // samples: keeps each frame's share of the work small

  void onCreate() override { visible = false; }
  void onDestroy() override;
  void onSceneEnd() override;  // leaving the page mid-recording keeps nothing and frees the microphone
  void onStep() override;

  // Starts listening for the voice of a name; false (and the outcome says why) when it cannot.
  bool start(const std::string& name);
  // Ends listening before the five seconds are up.
  void stop();

  State state() const { return state_; }
  Outcome outcome() const { return outcome_; }
  const std::string& name() const { return name_; }
  double level() const { return level_; }  // 0..1, the loudness of the last moments
  double seconds() const;                  // heard so far
  int saves() const { return saves_; }     // recordings stored since the page opened

 private:
  State state_ = State::Idle;
  Outcome outcome_ = Outcome::None;
  std::string name_;
  std::vector<float> heard_, shaped_;
  std::size_t encoded_ = 0;
  int saves_ = 0;
  int rate_ = 48000;
  double level_ = 0;
  std::unique_ptr<platform::OggVorbisWriter> writer_;
  void listen();
  void finishListening();
  void encodeSome();
  void closeMicrophone();
};

}  // namespace parents
