// A window that asks a parent to confirm a step that cannot be undone: a question over the dim
// layer, a yes and a no button. No, the back key and leaving the window alone change nothing.
//   configClearProgressWindow  clears the letters and medals of every alphabet
//   configRestoreWindow        replaces the progress by the newest backup
#pragma once
#include <cstddef>

#include "engine/entity.h"
#include "input/obj_btn.h"

namespace parents {

// The windows differ only by a row of kConfirmWindows; each row has a type name, so that a button
// and a test find it.
struct ConfirmWindowRow {
  const char* picture;                  // one frame per language
  void (*confirmed)(engine::Game& game);  // the yes button's action
};

inline constexpr std::size_t kConfirmWindowCount = 2;
extern const ConfirmWindowRow kConfirmWindows[kConfirmWindowCount];

class confirmWindow : public engine::Entity {
 public:
  static constexpr double kDepth = -110;  // in front of the dim layer

  explicit confirmWindow(std::size_t row) : row_(row) {}
  void onCreate() override;
  void onDestroy() override;
  void onBackKey() override { destroy(); }
  bool tracksBackKey() const override { return true; }

  // The yes button's action; the window closes afterwards.
  void confirmed() { kConfirmWindows[row_].confirmed(game()); }

 private:
  std::size_t row_;
};

template <std::size_t Row>
class confirmWindowOf final : public confirmWindow {
 public:
  static_assert(Row < kConfirmWindowCount);
  confirmWindowOf() : confirmWindow(Row) {}
};

using configClearProgressWindow = confirmWindowOf<0>;
using configRestoreWindow = confirmWindowOf<1>;

// The answers of every confirm window; each acts when its squash ends.
class configClearProgressYes : public input::obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
};

class configClearProgressNo : public input::obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
};

}  // namespace parents
