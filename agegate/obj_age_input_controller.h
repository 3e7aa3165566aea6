// obj_age_input_controller: made once at start-up, present in every scene for the run. When the
// consent module asks for the age gate it shows the page rm_age_input five frames after the next
// entry into the main menu (or five frames after the request, if the menu is up), once per run;
// it reports the consent value once per installation ("consent_info").
#pragma once
#include <string>

#include "engine/entity.h"

namespace agegate {

inline constexpr const char* kConsentFile = "consent_info";

class obj_age_input_controller : public engine::Entity {
 public:
  static constexpr int kShowPage = 3;
  static constexpr int kShowDelay = 5;

  int show_age_window = 0;  // 0 not asked for, 1 asked for and waiting, 2 shown
  std::string NameRoomMenu = "newMainMenu";

  void onCreate() override;
  void onBeginFrame() override;
  void onAsync(const engine::AsyncEvent& event) override;
  void onSceneStart() override;
  void onTimer(int index) override;

 private:
  void reportConsentOnce();
};

// Creates the controller; the start-up hub runs it once.
void createAgeGateController(engine::Game& game);

}  // namespace agegate
