// What the command line tells the game itself; a service of the game.
#pragma once
#include <string>

namespace core {

struct AppConfig {
  std::string contentDir;    // baked voices and pictures
  std::string eventsFile;    // analytics events as JSON lines; empty: not written
  std::string server;        // content server base address; empty: none configured
  std::string remoteConfig;  // JSON file or http(s) address; empty: local defaults
  bool headless = false;
};

}  // namespace core
