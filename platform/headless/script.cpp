/*
 * Turns a text of timed lines into events and plays them as input, frame by frame. parseScript
 * returns either the events sorted by frame or an error and no events. ScriptInput walks such a
 * list with next_, each poll applying the events that have come due to the frame it is given, and
 * add slips new ones into the part still to come without breaking the order. If it wraps another
 * input, that one's window signals, keys, wheel and modifiers are passed on, but not its fingers.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace platform::headless {

namespace {

// Far beyond any screen, yet every sum of them stays exact and finite.
constexpr float kMostCoordinate = 1e6f;
// The limit also leaves room for the one frame a tap adds, even where long has 32 bits.
constexpr long kMostFrame = 100'000'000;

bool readNumber(std::istringstream& in, float& out) {
  std::string word;
  if (!(in >> word)) return false;
  try {
    std::size_t used = 0;
    out = std::stof(word, &used);
    // The whole word must be used: from "12px" stof takes 12 and stops after 2 of 4 characters, so
    // it is refused. stof also accepts "nan" and "inf", hence the test for a finite number.
    return used == word.size() && std::isfinite(out) && std::fabs(out) <= kMostCoordinate;
  } catch (...) {
    return false;
  }
}

bool readInt(std::istringstream& in, long& out) {
  std::string word;
  if (!(in >> word)) return false;
  try {
    std::size_t used = 0;
    out = std::stol(word, &used);
    // "3.5" is refused here instead of being cut to 3, as stol stops after the first character. A
    // word that is no number, or too large for long, throws and ends up in the catch.
    return used == word.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

std::optional<Key> keyByName(const std::string& name) {
  static const std::pair<const char*, Key> names[] = {
      {"back", Key::Back}, {"escape", Key::Back}, {"f1", Key::F1},       {"f5", Key::F5},
      {"enter", Key::Enter}, {"space", Key::Space}, {"left", Key::Left}, {"right", Key::Right},
      {"up", Key::Up},     {"down", Key::Down},   {"delete", Key::Delete}};
  std::string lower(name);
  // Taken as unsigned char because tolower is undefined for the negative values a plain char may
  // hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (auto& [n, k] : names)
    if (lower == n) return k;
  return std::nullopt;
}

ScriptParse parseScript(const std::string& text) {
  ScriptParse out;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    out.error = "line " + std::to_string(number) + ": " + why + ": \"" + line + "\"";
    out.events.clear();
    return out;
  };
  while (std::getline(lines, line)) {
    ++number;
    // getline leaves the carriage return of a Windows line ending; with it, an empty line would
    // not pass as blank below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line);
    ScriptEvent ev;
    if (!readInt(in, ev.frame) || ev.frame < 0 || ev.frame > kMostFrame)
      return fail("the frame must be a whole number from 0 to " + std::to_string(kMostFrame));
    std::string verb;
    if (!(in >> verb)) return fail("a verb is missing");
    if (verb == "down" || verb == "move" || verb == "up") {
      long finger = 0;
      if (!readInt(in, finger) || finger < 0 || finger >= kFingers) return fail("the finger must be 0 to 4");
      ev.finger = static_cast<int>(finger);
      if (!readNumber(in, ev.x) || !readNumber(in, ev.y)) return fail("x and y must be numbers within a million");
      ev.kind = verb == "down" ? ScriptEvent::Kind::Down : verb == "move" ? ScriptEvent::Kind::Move : ScriptEvent::Kind::Up;
      out.events.push_back(ev);
    } else if (verb == "tap") {
      if (!readNumber(in, ev.x) || !readNumber(in, ev.y)) return fail("x and y must be numbers within a million");
      ev.kind = ScriptEvent::Kind::Down;
      out.events.push_back(ev);
      ev.kind = ScriptEvent::Kind::Up;
      // The finger lifts one frame later at the same place: "12 tap 100 50" gives a Down at 12 and
      // an Up at 13, so the press lasts from one poll to the next.
      ++ev.frame;
      out.events.push_back(ev);
    } else if (verb == "back") {
      ev.kind = ScriptEvent::Kind::Key;
      ev.key = Key::Back;
      out.events.push_back(ev);
    } else if (verb == "resume") {
      ev.kind = ScriptEvent::Kind::Resume;
      out.events.push_back(ev);
    } else if (verb == "background") {
      ev.kind = ScriptEvent::Kind::Background;
      out.events.push_back(ev);
    } else if (verb == "key") {
      std::string name;
      if (!(in >> name)) return fail("a key name is missing");
      auto key = keyByName(name);
      if (!key) return fail("unknown key \"" + name + "\"");
      ev.kind = ScriptEvent::Kind::Key;
      ev.key = *key;
      out.events.push_back(ev);
    } else if (verb == "wheel") {
      long notches = 0;
      // Zero is refused as well, since such an event would change nothing.
      if (!readInt(in, notches) || notches == 0 || notches < -100 || notches > 100)
        return fail("the wheel takes a whole number of notches, -100 to 100 and not 0");
      ev.kind = ScriptEvent::Kind::Wheel;
      ev.wheel = static_cast<int>(notches);
      out.events.push_back(ev);
    } else if (verb == "hold" || verb == "release") {
      std::string name;
      if (!(in >> name)) return fail("a modifier is missing");
      if (name == "ctrl")
        ev.modifier = ScriptEvent::Modifier::Ctrl;
      else if (name == "shift")
        ev.modifier = ScriptEvent::Modifier::Shift;
      else if (name == "alt")
        ev.modifier = ScriptEvent::Modifier::Alt;
      else
        return fail("the modifier must be ctrl, shift or alt");
      ev.kind = verb == "hold" ? ScriptEvent::Kind::Hold : ScriptEvent::Kind::Release;
      out.events.push_back(ev);
    } else if (verb == "screenshot") {
      if (!(in >> ev.file)) return fail("a file name is missing");
      ev.kind = ScriptEvent::Kind::Screenshot;
      out.events.push_back(ev);
    } else {
      return fail("unknown verb \"" + verb + "\"");
    }
    // Words left over are an error, so a comment must have a line of its own: "5 back # note"
    // fails. The event is already in the list by now, but fail clears it.
    std::string extra;
    if (in >> extra) return fail("unexpected \"" + extra + "\"");
  }
  // Lines may stand in any order, and a tap's Up can belong after the lines that follow it. The
  // sort is stable so that events of one frame keep their written order, such as a "hold ctrl"
  // before a "down".
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return out;
}

// The events must already be sorted by frame, as parseScript returns them: poll stops at the first
// one not yet due, and add searches by halves.
ScriptInput::ScriptInput(std::vector<ScriptEvent> events, std::unique_ptr<Input> passThrough)
    : events_(std::move(events)), pass_(std::move(passThrough)) {}

void ScriptInput::add(const ScriptEvent& event) {
  // Events played already go, so input scripted as a run goes holds only what is still to come.
  if (next_ >= 1024) events_.erase(events_.begin(), events_.begin() + static_cast<long>(next_)), next_ = 0;
  // The new event goes after the others of its frame, so those added first play first. The search
  // starts at next_, so an event for a frame already past lands at the front of what is still to
  // come and plays on the next poll.
  auto at = std::upper_bound(events_.begin() + static_cast<long>(next_), events_.end(), event.frame,
                             [](long f, const ScriptEvent& e) { return f < e.frame; });
  events_.insert(at, event);
}

// The caller's frame must keep its fingers from one poll to the next, since only events change
// them here: an Up in a later frame reports a release just when it still finds the finger down.
void ScriptInput::poll(RawInput& frame) {
  ++frame_;
  bool realMods[3] = {false, false, false};
  if (pass_) {
    // The window still closes and keys still work; the fingers are the script's.
    RawInput real;
    pass_->poll(real);
    frame.quit = real.quit, frame.resized = real.resized, frame.targetsLost = real.targetsLost;
    frame.resumed = real.resumed, frame.backgrounded = real.backgrounded;
    frame.keysPressed = real.keysPressed;
    frame.wheel = real.wheel;
    // Kept apart from held_, which lasts over polls; mixed into it, a real key would stay held
    // after it was let go.
    realMods[0] = real.ctrl, realMods[1] = real.shift, realMods[2] = real.alt;
  }
  frame.inSceneUnits = true;
  // Compares with <= so that an event added late, for a frame already past, is still played and
  // does not block those behind it.
  while (next_ < events_.size() && events_[next_].frame <= frame_) {
    const ScriptEvent& ev = events_[next_++];
    // Taken for each kind of event, so finger must be a valid index even in one that has no use
    // for it.
    FingerState* f = &frame.fingers[ev.finger];
    switch (ev.kind) {
      case ScriptEvent::Kind::Down:
        f->down = f->pressed = true, f->x = ev.x, f->y = ev.y;
        break;
      case ScriptEvent::Kind::Move:
        f->x = ev.x, f->y = ev.y;
        break;
      case ScriptEvent::Kind::Up:
        // An Up for a finger that is not down moves it but reports no release.
        if (f->down) f->released = true;
        f->down = false, f->x = ev.x, f->y = ev.y;
        break;
      case ScriptEvent::Kind::Key:
        frame.keysPressed.push_back(ev.key);
        break;
      case ScriptEvent::Kind::Resume:
        frame.resumed = true;
        break;
      case ScriptEvent::Kind::Background:
        frame.backgrounded = true;
        break;
      case ScriptEvent::Kind::Screenshot:
        shots_.push_back(ev.file);
        break;
      case ScriptEvent::Kind::Wheel:
        // Adds to the real wheel's notches and to other wheel events of this frame: 2 and -3 give
        // -1.
        frame.wheel += ev.wheel;
        break;
      case ScriptEvent::Kind::Hold:
      case ScriptEvent::Kind::Release:
        held_[static_cast<int>(ev.modifier)] = ev.kind == ScriptEvent::Kind::Hold;
        break;
    }
  }
  // Set afresh on each poll from both sources, so a script's release does not let go of a key that
  // is really held, nor the other way round.
  frame.ctrl = realMods[0] || held_[0];
  frame.shift = realMods[1] || held_[1];
  frame.alt = realMods[2] || held_[2];
}

}  // namespace platform::headless
