// The progress store: gameProgress and the 223 files it is kept in.
//
// Files (app storage): "config_new.bin" (top-level keys, the alphabets as placeholders), the
// alphabet files "en.bin" "es.bin" "ru.bin" "pt.bin", and per letter n "{code}_{n}.bin" (status,
// medal placeholder) and "{code}_medals_{n}.bin" (slots "1".."10"). A save writes only files whose
// bytes change or that went missing; the disk ends up exactly as if every file had been rewritten.
// A write error is logged with the file's name (once a run) and the others are still written.
//
// Every file has a second good copy, "{name}.prev": the file as it was before its last change
// (a file written once gets its copy at that write). A damaged file is read from its copy, so it
// costs at most its own last change; only when both are damaged do the reading rules reset.
#pragma once
#include <map>
#include <optional>
#include <vector>
#include <string>
#include <utility>

#include "core/language_records.h"
#include "core/stored_settings.h"
#include "engine/game.h"
#include "progress/game_progress.h"
#include "progress/protected_map.h"

namespace progress {

// One thing a read of the store found wrong in a file, and what the game used in its place.
struct Recovery {
  enum class Fault { Missing, Damaged, Unreadable, WrongType, LacksKey, AtLargest };
  enum class Used { Copy, FreshSettings, FreshAlphabet, FreshLetters, NotSet, Largest };
  Recovery() = default;
  Recovery(std::string file, Fault fault, Used used, std::string subject = {})
      : file(std::move(file)), fault(fault), used(used), subject(std::move(subject)) {}

  std::string file;
  Fault fault = Fault::Damaged;
  std::optional<Fault> copyFault;  // why the copy could not stand in; nothing when it did or was not asked
  Used used = Used::Copy;
  std::string subject;  // the key, or the alphabet's code, that the recovery is about
  int firstFreshLetter = 0;  // for FreshLetters
  bool operator==(const Recovery&) const = default;
};

// The store service: game.service<ProgressStore>() or the helpers below; the folders below it
// reach it as core::storedSettings(game) once installStore has named it.
class ProgressStore final : public core::StoredSettings {
 public:
  explicit ProgressStore(engine::Game& game) : game_(game) {}

  GameProgress gameProgress;

  bool getBool(const std::string& key) const override { return gameProgress.getBool(key); }
  int getInt(const std::string& key) const override { return gameProgress.getInt(key); }
  std::string getText(const std::string& key) const override { return gameProgress.getText(key); }

  // One protected map file, or its copy when the file is damaged (logged); nothing when the file
  // is missing or both are damaged, and lastFault() then says so.
  std::optional<FlatMap> readMap(const std::string& name) override;
  // Why the last readMap gave nothing: "{name} is missing", "{name} and its copy are damaged".
  const std::string& lastFault() const { return fault_; }
  // Writes one protected map file unless it exists and already holds this map; false (and logged)
  // when the storage refuses the write. writeBody takes the body encodeBody would give.
  bool writeMap(const std::string& name, const FlatMap& map) override { return writeBody(name, encodeBody(map)); }
  bool writeBody(const std::string& name, const std::string& body);
  // What the reads since the last start-up load recovered from, in order; each is also logged.
  const std::vector<Recovery>& recoveries() const { return recoveries_; }
  // Records a reset the last failed readMap led to (the file and its faults from that read).
  void noteReset(Recovery::Used used, const std::string& subject, int firstFreshLetter = 0);
  void noteRecovery(Recovery recovery) { recoveries_.push_back(std::move(recovery)); }
  void forgetRecoveries() { recoveries_.clear(); }
  // The files whose write error was told this run, in the order told.
  const std::vector<std::string>& unwritableFiles() const { return unwritable_; }
  // Forget what is known of the files on disk, so the next save writes every file.
  void forgetWritten() { written_.clear(); }

  // Between these, which files exist is read once from the directory instead of file by file.
  void beginBatch();
  void endBatch() { batch_ = false; }

 private:
  engine::Game& game_;
  std::map<std::string, std::string, std::less<>> written_;  // bodies known to be on disk, by file name
  bool batch_ = false;
  bool leftoversRemoved_ = false;
  std::vector<std::string> present_;  // sorted names in the storage directory during a batch
  std::vector<std::string> unwritable_;  // files whose write error was logged this run
  std::string fault_;
  Recovery failedRead_;  // the file and faults of the last readMap that gave nothing
  std::vector<Recovery> recoveries_;
  bool onDisk(const std::string& name) const;
  void removeLeftovers();
  bool store(const std::string& name, const std::string& bytes, bool keepOld);
  void tellUnwritable(const std::string& name, const std::string& why);
};

// Names the game's store as its core::storedSettings (made on first use).
void installStore(engine::Game& game);
// The game's progress map.
GameProgress& gameProgress(engine::Game& game);

// File names of the store.
std::string letterFileName(const std::string& code, int index);  // "{code}_{n}.bin"
std::string medalFileName(const std::string& code, int index);   // "{code}_medals_{n}.bin"
std::string alphabetFileName(const std::string& code);           // "{code}.bin"
inline constexpr const char* kConfigFileName = "config_new.bin";
inline constexpr const char* kCopySuffix = ".prev";

// Replaces gameProgress by fresh top-level settings (no alphabets); writes nothing.
void clearMainSettings(engine::Game& game);
// The language a first run starts in on a device of this language.
std::string firstRunLanguage(const core::LanguageRecords& records, const std::string& deviceLanguage);
// Reads "config_new.bin" and the four alphabet files; 0 on success, -1 on failure.
int loadMainSettings(engine::Game& game);

// A fresh alphabet under its code: letter 1 JustUnlocked, the others Locked, all medals 0.
void clearProgressSettings(engine::Game& game, const std::string& code);
// Reads one alphabet with its letter and medal files; 0 on success, -1 on failure.
int loadProgressSettings(engine::Game& game, const std::string& code);
inline void clearProgressSettingsEN(engine::Game& g) { clearProgressSettings(g, "en"); }
inline void clearProgressSettingsES(engine::Game& g) { clearProgressSettings(g, "es"); }
inline void clearProgressSettingsRU(engine::Game& g) { clearProgressSettings(g, "ru"); }
inline void clearProgressSettingsPT(engine::Game& g) { clearProgressSettings(g, "pt"); }
inline int loadProgressSettingsEN(engine::Game& g) { return loadProgressSettings(g, "en"); }
inline int loadProgressSettingsES(engine::Game& g) { return loadProgressSettings(g, "es"); }
inline int loadProgressSettingsRU(engine::Game& g) { return loadProgressSettings(g, "ru"); }
inline int loadProgressSettingsPT(engine::Game& g) { return loadProgressSettings(g, "pt"); }

// Gives Russian fresh letters 9..33 and writes their files at once; 0, or -1 when a record is missing.
int updateProgressSettingsForRu(engine::Game& game);
// Letters first to the end of an alphabet, fresh and written; -1 when the alphabet is not in the map.
int startLettersFresh(engine::Game& game, const std::string& code, int first);

// Writes the whole tree: "config_new.bin", then per present alphabet its file and its letters' files.
void saveSettings(engine::Game& game);

// The start-up order: load (or clear) the settings, then each of en, es, ru, pt (or clear it);
// each reset is logged with the file that caused it; writes nothing, start-up saves right after
// (and that first save removes the temporary files a killed write left).
void loadStore(engine::Game& game);
// As loadStore, but of the alphabets only the current language's is read; each other one is read
// the first time it is asked for, or all at once by gameProgress(game).readAll(). A save meanwhile
// writes none of an unread alphabet's files.
void loadStoreForStart(engine::Game& game);

}  // namespace progress
