/*
 * Encodes mono float samples into an Ogg Vorbis file built up in memory. The constructor sets up
 * the encoder and writes the header packets; write() hands over samples, and drain() takes
 * finished blocks through analysis into packets, which pageOut() appends to bytes as pages.
 * finish() ends the stream and returns those bytes. Under Emscripten there are only stubs, which
 * encode nothing.
 */
#include "platform/ogg_vorbis_writer.h"

#ifndef __EMSCRIPTEN__
#include <vorbis/vorbisenc.h>

#include <cstdlib>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

struct OggVorbisWriter::State {};
bool OggVorbisWriter::available() { return false; }
OggVorbisWriter::OggVorbisWriter(int) {}
OggVorbisWriter::~OggVorbisWriter() = default;
bool OggVorbisWriter::ok() const { return false; }
void OggVorbisWriter::write(const float*, std::size_t) {}
std::string OggVorbisWriter::finish() { return {}; }

#else

namespace {
constexpr float kQuality = 0.4f;  // about 64 kbit/s for a voice: small, and clean to a child's ear
}

struct OggVorbisWriter::State {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool ok = false, finished = false;
  std::string bytes;

  // Without flush, libogg gives out a page only once enough data has gathered; with it, a short
  // page too. A page points into the stream's own memory, so it is copied before the next call.
  void pageOut(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
      bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
  }
  void drain() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        pageOut(false);
      }
    }
  }
};

bool OggVorbisWriter::available() { return true; }

OggVorbisWriter::OggVorbisWriter(int sampleRate) : state_(std::make_unique<State>()) {
  State& s = *state_;
  vorbis_info_init(&s.info);
  // When the encoder refuses the rate, ok stays false: write() and finish() then do nothing and
  // the destructor clears info alone.
  if (vorbis_encode_init_vbr(&s.info, 1, sampleRate, kQuality) != 0) return;
  vorbis_comment_init(&s.comment);
  vorbis_comment_add_tag(&s.comment, "said", "recorded");
  vorbis_analysis_init(&s.dsp, &s.info);
  vorbis_block_init(&s.dsp, &s.block);
  ogg_stream_init(&s.stream, 1);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&s.dsp, &s.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&s.stream, &header);
  ogg_stream_packetin(&s.stream, &comments);
  ogg_stream_packetin(&s.stream, &codebooks);
  s.pageOut(true);  // the audio starts on a page of its own, as players expect
  s.ok = true;
}

OggVorbisWriter::~OggVorbisWriter() {
  State& s = *state_;
  // ok is set last in the constructor, so it vouches for all four parts. info is cleared after
  // them because dsp was set up on it.
  if (s.ok) {
    ogg_stream_clear(&s.stream);
    vorbis_block_clear(&s.block);
    vorbis_dsp_clear(&s.dsp);
    vorbis_comment_clear(&s.comment);
  }
  vorbis_info_clear(&s.info);
}

bool OggVorbisWriter::ok() const { return state_->ok; }

void OggVorbisWriter::write(const float* samples, std::size_t count) {
  State& s = *state_;
  // An empty write must stop here: a count of 0 tells the encoder that the stream has ended, as
  // finish() does on purpose.
  if (!s.ok || s.finished || count == 0) return;
  float** buffer = vorbis_analysis_buffer(&s.dsp, static_cast<int>(count));
  for (std::size_t i = 0; i < count; ++i) buffer[0][i] = samples[i];
  vorbis_analysis_wrote(&s.dsp, static_cast<int>(count));
  s.drain();
}

std::string OggVorbisWriter::finish() {
  State& s = *state_;
  if (!s.ok) return {};
  if (!s.finished) {
    s.finished = true;
    // The end mark makes the encoder give up its last blocks; the flush then writes the page they
    // only partly fill. A second call skips this and returns the same bytes.
    vorbis_analysis_wrote(&s.dsp, 0);
    s.drain();
    s.pageOut(true);
  }
  return s.bytes;
}

#endif

}  // namespace platform
