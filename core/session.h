// The state of one run of the game that no file keeps: the session globals, by their game names.
// Get it with core::session(game); every field starts at the value start-up gives it, so a scene
// tested on its own sees the same values as after a real start.
#pragma once
#include <map>
#include <string>

#include "engine/game.h"
#include "platform/audio.h"
#include "platform/renderer.h"

namespace core {

struct Session {
  // Set by gameController when the run starts.
  std::string language = "en";          // current language code; the content look-ups read it
  int languageIndex = 0;                // en 0, es 1, ru 2, pt 3 (others 0): frame of localised buttons
  int currentLetter = 1;                // 1-based letter being learned
  bool mainMenuHelloBabySound = false;  // the menu's greeting already played in this run and language
  std::map<std::string, platform::SoundId> loadedSounds;  // streamed audio files by path (audio's cache)
  int letterToUnlock = -1;              // 1-based letter whose unlock the carousel shows next, -1 none

  // Set by startupSet.
  int exitbeforeanim = 0;  // the menu button was pressed during the completion animation
  bool lck = true;         // letter lock: true opens letters one after another ("global.lck")
  bool gruns_up = false;   // "gruns.dat" was already raised in this process

  // Set by the start scene and the main menu scene.
  bool showrateus = true;                          // the rating window may still be offered in this run
  platform::Rgba trace_outline_color{128, 76, 8, 255};  // letter outlines in tracing and the editor

  // Shared input flags.
  bool isMenuButtonsBlocked = false;  // the menu's buttons, carousel, back key and language button wait
  bool isInterfaceLocked = false;     // a course animation runs; the stages ignore presses
  bool isLanguageMenuOpen = false;    // the language list is up; the carousel ignores input

  // The learn-and-trace course (the router owns their meaning).
  bool uppercase = true;   // which case the tracing stage traces
  bool isFirstRun = false;  // stage one's first showing of the letter runs

  // Text pictures: the name the next rendered text picture gets.
  std::string cur_render;

  // Remote configuration: the advertising pause, reported but not used.
  double inter_timeout = 30;

  // The current letter 0-based (tracing, strokes, sprite frames): read from the one field, so the
  // two can never disagree.
  int current_letter() const { return currentLetter - 1; }
};

// The run's session globals.
inline Session& session(engine::Game& game) { return game.service<Session>(); }

}  // namespace core
