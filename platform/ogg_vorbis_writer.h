// Mono samples encoded as an Ogg Vorbis file, a piece at a time so that no frame waits for all of it.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class OggVorbisWriter {
 public:
  // Whether this build can encode at all (the browser build cannot).
  static bool available();

  explicit OggVorbisWriter(int sampleRate);
  ~OggVorbisWriter();
  OggVorbisWriter(const OggVorbisWriter&) = delete;
  OggVorbisWriter& operator=(const OggVorbisWriter&) = delete;

  bool ok() const;
  void write(const float* samples, std::size_t count);
  // Ends the stream; the whole file's bytes ("" when encoding failed).
  std::string finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
