// The shared state of the learn-and-trace course that lives for the whole run: the router's
// globals, stage one's picture flags and the reward effects' flight and jolt state. Session
// globals that other subsystems own as well (isInterfaceLocked, isFirstRun, uppercase,
// letterToUnlock, exitbeforeanim) stay in core::Session.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/game.h"

namespace learn {

struct CourseState {
  // Which prompt the pick grid plays on entry: 1 "choose_a_letter", 2 "choose_the_next_letter".
  int learnAndTraceAlphabetAudio = 1;
  // The pick grid's bubbling sound has been started; cleared when a letter is opened.
  bool learnAndTraceAlphabetBubbles = false;
  // The id of the pick-grid lock the key flies to; kNoKeyTarget when no key is due.
  static constexpr std::int64_t kNoKeyTarget = -1;
  std::int64_t learnAndTraceAlphabetKeyTarget = kNoKeyTarget;
  // The pick grid tells the key which of its letters sits nearest a point (the letter whose lock
  // opened); empty outside the pick grid.
  std::function<engine::Entity*(double x, double y)> nearestPickGridLetter;

  // Stage one: the letter's rest and peak scale, and which picture (1..3) animates and ignores presses.
  double minScale = 0.9, maxScale = 1.2;
  std::array<bool, 3> pictureBlocked{};  // learnAndTraceFirst/Second/ThirdPictureBlocked

  // The centre of the slot the flying medal heads for, -1 until known.
  double medalPositionX = -1, medalPositionY = -1;

  // The screen jolt: completed cycles and the current amplitude.
  int currentTimes = 0;
  double currentSpeed = 10;

  // The pick grid's bubbling loop while it plays, so that opening a letter can stop it.
  platform::VoiceId bubbleVoice = -1;
};

inline CourseState& courseState(engine::Game& game) { return game.service<CourseState>(); }

// Starts the pick grid's bubbling loop, softly; logs when the sound is missing.
void startBubbleSound(engine::Game& game);
// Stops the bubbling loop if it plays.
void stopBubbleSound(engine::Game& game);

}  // namespace learn
