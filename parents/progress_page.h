// The Progress page of the parents' corner (scene pc_progress), to be taken in at a glance: the
// current alphabet as a grid of its letters, each with its ten medals, its status (locked, open,
// completed) and the day it was finished; beside it the minutes played on each of the last 28 days.
#pragma once
#include <cstdint>
#include <string>

#include "engine/entity.h"

namespace parents {

inline constexpr int kChartDays = 28;

class progressPage : public engine::Entity {
 public:
  void onDraw() override;

 private:
  int drawLetters(const std::string& code);  // how many are finished
  void drawChart();
};

// "3 Jan", "3 ene", "3 янв", "3 jan": a day number as the page writes it in a language (0..3).
std::string shortDate(engine::Game& game, std::int64_t day, int language);
// A pattern of the records with its first "%d" replaced by a and the second by b. The patterns are
// data, so they are never handed to printf: any other '%' stands as it is.
std::string formatted(const std::string& pattern, int a, int b = 0);

void registerProgressPage(engine::Game& game);

}  // namespace parents
