// Helpers of the analytics tests: a started game whose remote values and sources are chosen first.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/analytics_client.h"
#include "analytics/remote_config.h"
#include "core/app_config.h"
#include "progress/protected_map.h"
#include "tests/support/test_game.h"

namespace analytics_test {

using testing_support::TestGame;

inline testing_support::TestGameOptions wholeGame() { return {.setupGame = true}; }

// Values as if a fetch of an earlier run had kept them.
inline void keepRemoteValues(TestGame& t, const core::FlatMap& values) {
  std::ofstream(t.dir() / analytics::kRemoteStoreFile, std::ios::binary) << progress::encodeProtectedMap(values);
}

inline void start(TestGame& t) {
  t->startScene("rm_start");
  t.step(1);
}

inline analytics::AnalyticsClient& client(TestGame& t) { return t->service<analytics::AnalyticsClient>(); }

// Reported events of one name, as "attributes" text ("-" for none).
inline std::vector<std::string> reported(TestGame& t, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& e : client(t).reported())
    if (e.name == name) out.push_back(e.hasAttributes ? e.attributes : "-");
  return out;
}

inline std::vector<std::string> reportedNames(TestGame& t) {
  std::vector<std::string> out;
  for (const auto& e : client(t).reported()) out.push_back(e.name);
  return out;
}

inline void addStubScene(TestGame& t, const std::string& name) {
  t->addScene({name, 1024, 576, [](engine::Game&) {}});
}

}  // namespace analytics_test
