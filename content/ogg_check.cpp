/*
 * Judges a voice by its first Ogg page: the opening bytes, the page length worked out from its
 * segment table, the checksum, then the Vorbis header in the first packet. Each test relies on the
 * earlier ones having shown that the bytes it reads are there, so their order matters. The first
 * test to fail decides the text returned.
 */
#include "content/ogg_check.h"

#include <array>
#include <cstdint>

namespace content {

namespace {

// The cast keeps a byte of 0x80 or more from spreading its sign into the upper bits. The index is
// not checked here, so callers compare sizes first.
std::uint32_t byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
std::uint32_t littleEndian32(std::string_view b, std::size_t i) {
  return byteAt(b, i) | byteAt(b, i + 1) << 8 | byteAt(b, i + 2) << 16 | byteAt(b, i + 3) << 24;
}

// Ogg's page checksum: CRC-32 of polynomial 0x04c11db7, not reflected, starting at 0.
std::uint32_t oggCrc(std::string_view bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i << 24;
      for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04c11db7u : c << 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0;
  for (const unsigned char b : bytes) c = (c << 8) ^ table[((c >> 24) ^ b) & 0xFF];
  return c;
}

}  // namespace

std::string oggVorbisFault(std::string_view b) {
  constexpr std::size_t kHeader = 27;  // "OggS", version, flags, granule, serial, sequence, checksum, segments
  if (b.size() < kHeader || b.substr(0, 4) != "OggS" || b[4] != 0) return "not an Ogg stream";
  if (!(byteAt(b, 5) & 0x02)) return "the first Ogg page does not open a stream";
  const std::size_t segments = byteAt(b, 26);
  if (b.size() < kHeader + segments) return "the first Ogg page is cut short";
  std::size_t body = 0, firstPacket = 0;
  bool packetEnded = false;
  // A packet ends at its first lace below 255: laces 255, 10, 40 give a body of 305 bytes and a
  // first packet of 265.
  for (std::size_t i = 0; i < segments; ++i) {
    const std::size_t lace = byteAt(b, kHeader + i);
    body += lace;
    if (!packetEnded) firstPacket += lace;
    packetEnded = packetEnded || lace < 255;
  }
  const std::size_t pageEnd = kHeader + segments + body;
  if (b.size() < pageEnd) return "the first Ogg page is cut short";
  std::string page(b.substr(0, pageEnd));
  // The checksum is defined over the page with its own four bytes as zeros, hence the copy.
  page.replace(22, 4, 4, '\0');
  if (oggCrc(page) != littleEndian32(b, 22)) return "the first Ogg page's checksum does not match";
  // The Vorbis identification header: type 1, "vorbis", version 0, channels, rate, ..., framing bit.
  const std::string_view id = b.substr(kHeader + segments, firstPacket);
  // Thirty bytes reach the framing bit at offset 29 read below.
  if (id.size() < 30 || id.substr(0, 7) != std::string_view("\x01vorbis", 7)) return "not an Ogg Vorbis stream";
  if (littleEndian32(id, 7) != 0 || byteAt(id, 11) == 0 || littleEndian32(id, 12) == 0 || !(byteAt(id, 29) & 1))
    return "the Vorbis header is damaged";
  return "";
}

}  // namespace content
