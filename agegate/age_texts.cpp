#include "agegate/age_texts.h"

#include "core/language_records.h"

namespace agegate {

namespace {
// A text of the language's record or of the device texts, else the English record's.
const char* ageText(engine::Game& game, const std::string& code, const char* key) {
  const core::LanguageRecords& records = core::languageRecords(game);
  const std::string* text = records.text(code, key);
  if (!text) text = records.text("en", key);
  return text ? text->c_str() : "";
}
}  // namespace

AgeTexts ageTexts(engine::Game& game, const std::string& code) {
  return {ageText(game, code, "age.request"), ageText(game, code, "age.confirm"), ageText(game, code, "age.link"),
          ageText(game, code, "age.title"),   ageText(game, code, "age.ok"),      ageText(game, code, "age.cancel")};
}

}  // namespace agegate
