// The age gate's texts in German, Spanish, French, Italian, Polish and Portuguese; every other
// language code gets English.
#pragma once
#include <string>

namespace agegate {

struct AgeTexts {
  const char* request;
  const char* confirm;
  const char* link;
  const char* title;
  const char* ok;
  const char* cancel;
};

const AgeTexts& ageTexts(const std::string& code);

}  // namespace agegate
