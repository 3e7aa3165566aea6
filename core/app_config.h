// What the command line tells the game itself; a service of the game.
#pragma once
#include <string>

namespace core {

struct AppConfig {
  std::string contentDir;    // baked voices and pictures
  std::string eventsFile;    // analytics events as JSON lines; empty: not written
  std::string server;        // content server base address; empty: none configured
  std::string remoteConfig;  // JSON file or http(s) address; empty: local defaults
  std::string analyticsEndpoint;  // http(s) address events are sent to; empty: none leave the device
  bool headless = false;
  std::string strokesDir;   // stroke files the editor writes; empty: the content folder's strokes/
  bool strokeEditor = true; // the tracing stage's F5 opens the stroke editor (desktop builds)
};

}  // namespace core
