// A whole game in its main menu with the parents' corner's events allowed, and the ways into the
// corner: the gate button with its gate, and the corner scene itself.
#pragma once
#include <optional>
#include <string>

#include "parents/gate/obj_captBtn.h"
#include "parents/gate/obj_captcha.h"
#include "parents/gate/obj_parental.h"
#include "progress/protected_map.h"
#include "startup/obj_ads_push_new.h"
#include "tests/menu/menu_fixture.h"

namespace corner_test {

using menu_test::MenuGame;
using menu_test::MenuOptions;

inline constexpr const char* kCornerEvents =
    R"(["start_session","first_session_start_session","captcha_new","captcha_old","parent_corner","ads_counter"])";
inline constexpr const char* kLanguages[] = {"en", "es", "ru", "pt"};
inline constexpr int kSquash = 10;  // frames for a squash button's action to have run

inline MenuOptions cornerOptions(const std::string& language = "en", int startCounter = 2) {
  MenuOptions o;
  o.allowedEvents = kCornerEvents;
  o.store = [language, startCounter](progress::GameProgress& p) {
    p.set("language", language);
    p.set("startCounter", startCounter);
  };
  return o;
}

class CornerGame : public MenuGame {
 public:
  explicit CornerGame(MenuOptions o = cornerOptions()) : MenuGame(std::move(o)) { step(2); }

  // Taps the gate button and lets its squash end; kind 1 digits or kind 2 choices.
  parents::obj_captcha* openGate(int kind = 1) {
    first<startup::obj_ads_push_new>()->captcha_simple = kind;
    auto* button = first<parents::obj_parental>();
    tap(button->x, button->y);
    step(kSquash);
    return first<parents::obj_captcha>();
  }
  parents::obj_captBtn* answer(int value) {
    for (auto* b : game().all<parents::obj_captBtn>())
      if (b->val == value) return b;
    return nullptr;
  }
  void tapEntity(const engine::Entity& e) { tap(e.x, e.y); }

  // Straight into the corner, as the menu's long press leads there.
  void enterCorner() {
    game().gotoScene("pc_andr");
    step(2);
  }
  template <class T>
  void press() {
    tapEntity(*first<T>());
    step(2);
  }
  // Answers the open gate rightly and lets the answer's squash end.
  void solveGate() {
    auto* gate = first<parents::obj_captcha>();
    ASSERT_TRUE(gate) << "a gate asks first";
    tapEntity(*answer(gate->res));
    step(kSquash);
  }
  // Presses a button that asks the gate first, and solves it.
  template <class T>
  void pressBehindGate() {
    press<T>();
    solveGate();
  }

  // What the disk holds under a key of "config_new.bin".
  std::optional<core::Setting> storedSetting(const std::string& key) {
    const auto bytes = t().storage().read(progress::kConfigFileName);
    if (!bytes) return std::nullopt;
    const auto map = progress::decodeProtectedMap(*bytes);
    if (!map || !map->count(key)) return std::nullopt;
    return map->at(key);
  }
  int storedInt(const std::string& key) {
    const auto v = storedSetting(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
  }
};

}  // namespace corner_test
