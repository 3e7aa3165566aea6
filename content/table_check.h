// The rules every content table keeps, so a slip in a word, a name or a Twemoji code is caught when
// the game starts and by the tests, not by a child hearing the wrong word.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/content_tables.h"
#include "core/language_records.h"

namespace content {

// One language's table against its alphabet: every letter and picture slot present once, names in
// their forms, each word starting with its letter. Each problem is one line of text.
std::vector<std::string> checkTable(engine::Game& game, const std::string& code, const LanguageTable& table);
// Across the languages: a picture sprite always shows the same Twemoji under the same key word, and
// one Twemoji is baked under one sprite.
std::vector<std::string> checkPool(const std::map<std::string, LanguageTable>& tables);
// "1f34e", "1f1ea-1f1f8": lower-case hex code points joined by "-", as Twemoji names its files.
bool isTwemojiCode(const std::string& code);
// A word picture's source: one to four parts joined by "+", drawn in order, each a Twemoji code or
// "drawn:{name}" (a picture drawn for the game), optionally placed as "@{scale},{x},{y}" on the
// 36-unit canvas: "1faa1", "drawn:xylophone", "1f469@0.8,3.6,7+1f451@0.5,9,0".
bool isPictureSource(const std::string& source);
// "spr_picture_{set}_{n}_{variant}", the set a language whose record says it has a picture set of its
// own, or a name a record lists among its pictures outside that rule.
bool isPictureSpriteName(const core::LanguageRecords& records, const std::string& name);

}  // namespace content
