// The editor's two mode buttons: edit mode opens the editor afresh (unsaved changes are dropped),
// draw mode goes back to tracing the letter last chosen. They differ only by a row of
// kEditorModes; each row has a type name, so that the editor and a test find it.
#pragma once
#include <cstddef>

#include "engine/entity.h"

namespace tracing {

struct EditorModeRow {
  int frame;          // of the mode button picture
  const char* scene;  // where a press goes
};

inline constexpr std::size_t kEditorModeCount = 2;
extern const EditorModeRow kEditorModes[kEditorModeCount];

class obj_btn_mode : public engine::Entity {
 public:
  static constexpr double kDepth = -2;
  explicit obj_btn_mode(std::size_t row) : row_(row) {}
  void onCreate() override;
  // The press went to this button: go to its scene.
  void press();
  bool hit(double px, double py) const { return hitBox(px, py); }
  const EditorModeRow& row() const { return kEditorModes[row_]; }

 private:
  std::size_t row_;
};

template <std::size_t Row>
class editorModeButtonOf final : public obj_btn_mode {
 public:
  static_assert(Row < kEditorModeCount);
  editorModeButtonOf() : obj_btn_mode(Row) {}
};

using obj_btn_edit_mode = editorModeButtonOf<0>;
using obj_btn_draw_mode = editorModeButtonOf<1>;

}  // namespace tracing
