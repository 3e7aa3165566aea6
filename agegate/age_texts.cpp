#include "agegate/age_texts.h"

#include "core/language_records.h"

namespace agegate {

namespace {
// A text of the language's record or of the device texts, else the English record's.
const char* ageText(const std::string& code, const char* key) {
  const core::LanguageRecords& records = core::languageRecords();
  const std::string* text = records.text(code, key);
  if (!text) text = records.text("en", key);
  return text ? text->c_str() : "";
}
}  // namespace

AgeTexts ageTexts(const std::string& code) {
  return {ageText(code, "age.request"), ageText(code, "age.confirm"), ageText(code, "age.link"),
          ageText(code, "age.title"),   ageText(code, "age.ok"),      ageText(code, "age.cancel")};
}

}  // namespace agegate
