// Voices a grown-up recorded in place of the baked ones: "voices/{code}/{name}.ogg" in the data
// folder, where name is the baked sound's own name of a letter or a word of a built-in alphabet and
// nothing else. The sound bank asks here before the content folder, so a recording is heard
// wherever its letter or word is said; a recording that cannot be read gives the baked voice back.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/content_tables.h"
#include "core/language_records.h"
#include "engine/game.h"

namespace audio {

inline constexpr const char* kVoicesFolder = "voices";
inline constexpr std::size_t kMostVoiceBytes = 1 << 20;  // five seconds encoded are under 100 KB

// Every recordable sound name (a letter's name or a word of a built-in alphabet) to its alphabet.
using RecordableNames = std::map<std::string, std::string>;
RecordableNames recordableNames(const core::LanguageRecords& records,
                                const std::function<const content::LanguageTable&(const std::string& code)>& table);
// The same from the content tables in a folder, for the command line, which runs no game.
RecordableNames recordableNamesIn(const core::LanguageRecords& records, const std::string& tablesDir);
// The name of a storage path that is a recorded voice's file among those names, or "".
std::string recordedVoiceName(const RecordableNames& names, const std::string& path);

// The alphabet whose letter name or word a sound name is; "" for a name nobody may record.
std::string recordableCode(engine::Game& game, const std::string& name);
// "voices/{code}/{name}.ogg".
std::string recordedVoiceFile(const std::string& code, const std::string& name);
// The name of a storage path that is a recorded voice's file by the rules above, or "".
std::string recordedVoiceName(engine::Game& game, const std::string& path);
// Every recorded voice file the storage holds, by its path, in a fixed order.
std::vector<std::string> recordedVoiceFiles(engine::Game& game);

bool hasRecordedVoice(engine::Game& game, const std::string& name);
// Stores an encoded recording (or removes it) and makes the next play of the name hear the change.
bool saveRecordedVoice(engine::Game& game, const std::string& name, const std::string& bytes);
// Makes "voices/{code}" when it is missing (a moment the caller chooses: it waits for the disk).
void prepareVoicesFolder(engine::Game& game, const std::string& code);
bool deleteRecordedVoice(engine::Game& game, const std::string& name);
// Every name's next play looks again (after a restore brought other recordings).
void refreshRecordedVoices(engine::Game& game);

// Points the sound bank at the recorded voices.
void installRecordedVoices(engine::Game& game);

}  // namespace audio
