// Generated pictures of the age gate: the year field's frame, the year list's window, the confirm
// button and the list's buttons. Their texts are drawn over them at run time.
#pragma once
#include "engine/game.h"

namespace art {

void addAgeGateArt(engine::Game& game);

inline constexpr const char* kAgeField = "spr_age_field";
inline constexpr const char* kAgeListWindow = "spr_age_list_window";
inline constexpr const char* kAgeConfirm = "spr_age_confirm";
inline constexpr const char* kAgeListButton = "spr_age_list_btn";

inline constexpr int kAgeListW = 380, kAgeListH = 440;  // centred; its title band is 180 above the centre

}  // namespace art
