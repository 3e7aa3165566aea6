// The Voices page of the parents' corner (scene pc_voices): the current alphabet's letters, and for
// the chosen letter its name and its words, each with record, play and delete. A recording replaces
// the game's voice of that letter or word everywhere it is said; deleting gives the game's voice back.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/entity.h"

namespace parents {

class voiceRecorder;

class voicesPage : public engine::Entity {
 public:
  static constexpr int kMostRows = 4;  // the letter's name and up to three words
  struct Row {
    std::string label, name;  // what is shown, and the baked sound's name
  };

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  void choose(int letter);
  int letter() const { return letter_; }
  const std::vector<Row>& rows() const { return rows_; }
  // The buttons' actions; a row that does not exist or a busy recorder ignores them.
  void record(int row);
  void play(int row);
  void remove(int row);

 private:
  std::string code_;
  int letter_ = 1;
  std::vector<Row> rows_;
  voiceRecorder* recorder_ = nullptr;
  bool noMicrophone_ = false;
  std::set<std::string> recorded_;  // names with a recording, read when they change, not every frame
  int seenSaves_ = 0;
  void readRecorded();
  bool recorded(const std::string& name) const;
  void drawLetters();
  void drawRows();
  void drawStatus();
};

void registerVoicesPage(engine::Game& game);

}  // namespace parents
