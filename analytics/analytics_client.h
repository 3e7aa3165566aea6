// Where reported events go. Every event that passed the allow-list is written as one JSON line
// {"time":ms,"name":...,"attributes":...} ("attributes" absent without attributes) to the events
// file of the command line, and sent to the analytics endpoint when the settings name one.
// With neither, nothing leaves the device.
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"

namespace analytics {

struct ReportedEvent {
  std::string name;
  std::string attributes;  // "" for an event without attributes
  bool hasAttributes = false;
};

class AnalyticsClient {
 public:
  explicit AnalyticsClient(engine::Game& game) : game_(game) {}

  // The allow-list: names of the events that may be reported. Empty at start-up.
  std::vector<std::string> allowed_metrica_folders;

  // Takes the events file and the endpoint from the app's configuration.
  void initialise();
  bool initialised() const { return initialised_; }
  // An event could not be written whole to the events file in this run.
  bool eventsFileFailed() const { return eventsFileFailed_; }
  void report(const std::string& name);
  void report(const std::string& name, const std::string& attributes);

  // What was reported in this run, oldest first.
  const std::vector<ReportedEvent>& reported() const { return reported_; }

 private:
  engine::Game& game_;
  bool initialised_ = false;
  std::string eventsFile_;
  bool eventsFileFailed_ = false;
  std::string endpoint_;
  std::vector<ReportedEvent> reported_;
  void deliver(const ReportedEvent& event);
};

}  // namespace analytics
