// The one event sender. send_event(game, name, a1..a4) turns its values into text and, when the
// name is on the allow-list (filled from the remote "enable_metrica"), reports the event:
//   name              -> no attributes
//   name, a1          -> {"a1":""}
//   name, a1, a2      -> {"a1":"a2"}
//   name, a1, a2, a3  -> {"a1":{"a2":"a3"}}
//   name, a1..a4      -> {"a1":{"a2":{"a3":"a4"}}}
// More than five values send nothing. Values are turned into text as core::valueText does
// (booleans 1/0, whole numbers as digits). Keys and values are JSON-escaped.
#pragma once
#include <string>
#include <vector>

#include "core/helpers.h"
#include "engine/game.h"

namespace analytics {

// The attribute text of an event's values (name first); "" for the name alone or too many values.
std::string attributeText(const std::vector<std::string>& values);

// True when the name is on the allow-list; otherwise logs "$$ Didn't send metrica: NAME".
bool can_send_event(engine::Game& game, const std::string& name);

// send_event with the values already in text form (name first).
void sendEventValues(engine::Game& game, const std::vector<std::string>& values);

template <class... V>
void send_event(engine::Game& game, const V&... values) {
  static_assert(sizeof...(V) >= 1, "send_event needs at least the event name");
  sendEventValues(game, {core::valueText(values)...});
}

}  // namespace analytics
