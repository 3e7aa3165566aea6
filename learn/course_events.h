// The events of a course stage about the current letter: language code, letter label, the stage's
// name and what happened; in the first session also with "first_session_" + language code first.
#pragma once
#include <string>

#include "analytics/send_event.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"

namespace learn {

template <class... V>
void sendCourseEvent(engine::Game& game, const std::string& stage, const V&... values) {
  const auto& s = core::session(game);
  const std::string label = content::getLetterEvent(game, s.language, s.currentLetter);
  if (core::fs(game)) analytics::send_event(game, "first_session_" + s.language, label, stage, values...);
  analytics::send_event(game, s.language, label, stage, values...);
}

}  // namespace learn
