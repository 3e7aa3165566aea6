#include "art/letter_source.h"

#include "content/alphabet.h"
#include "core/language_records.h"

namespace art {

LetterSource contentLetters() {
  LetterSource s;
  s.codes = core::languageRecords().codes();
  s.size = [](const std::string& code) { return content::isBuiltIn(code) ? content::getAlphabetSize(code) : 0; };
  s.text = [](const std::string& code, int index, bool upper) { return content::letterText(code, index, upper); };
  s.asset = [](const std::string& code, int index, bool upper, int kind) {
    return content::getLetter(code, index, upper, kind);
  };
  return s;
}

}  // namespace art
