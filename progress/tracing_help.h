// The parents' "Tracing help" setting: while on (the default), the tracing stage shows how each
// letter is written, the way of the line being traced and a soft cue when the finger strays.
// Stored in the settings as its opposite, so settings saved before it existed read as on.
#pragma once
#include "progress/progress_store.h"

namespace progress {

inline constexpr const char* kTracingHelpOffKey = "tracingHelpOff";

inline bool tracingHelpOn(engine::Game& game) { return !gameProgress(game).getBool(kTracingHelpOffKey); }
inline void setTracingHelp(engine::Game& game, bool on) { gameProgress(game).set(kTracingHelpOffKey, !on); }

}  // namespace progress
