// The sound-debug record: names of the sounds played while the switch is on, for obj_sound_dbg.
#pragma once
#include <string>
#include <vector>

namespace audio {

struct SoundDebug {
  bool debug_sound = false;
  std::vector<std::string> names;  // most recent last
  static constexpr std::size_t kKept = 8;
};

}  // namespace audio
