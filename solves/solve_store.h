#pragma once

// The player's solves kept on disk in an SQLite database, one row a solve, written when the
// solve ends. The file may be anyone's: what is not ours, of a newer version, unwritable or held
// by another program is left as it is and the problem comes back as a value; only a file that
// is no database at all, or a damaged one, is moved aside and a new one started.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/solve_tracker.h"
#include "model/cube_model.h"
#include "platform/regular_file.h"

struct sqlite3;

namespace quivane {

struct StoredSolve {
  std::int64_t id = 0;             // the store's, once written
  std::int64_t startedUnixMs = 0;  // wall clock
  std::int64_t timeMs = 0;
  std::vector<int> turns;  // quarter-turn codes in order
  bool assisted = false;
  bool abandoned = false;
  StickerGrid start{};

  bool operator==(const StoredSolve&) const = default;
};

// A solve as the game reports it, started at `startedUnixMs` on the wall clock.
StoredSolve ToStored(const SolveRecord& record, std::int64_t startedUnixMs);

enum class StoreProblemKind {
  NoPlace,      // no home folder to keep the file in
  NotRegular,   // a folder, device, FIFO, socket or link loop where the file goes
  Unwritable,   // the folder or the file cannot be made or written
  NewerSchema,  // made by a later version of the program
  Foreign,      // a database, but not one of ours
  Locked,       // another program held it past the busy timeout
  MovedAside,   // was damaged: moved aside, and a new one started
};

struct StoreProblem {
  StoreProblemKind kind = StoreProblemKind::Unwritable;
  std::filesystem::path file;
  std::filesystem::path movedTo;  // where a damaged file went
  std::string reason;             // the system's or the database's words, in the language shown
};

// What the player is told, in the language shown, naming the file.
std::string StoreProblemText(const StoreProblem& problem);

// Where the solves are kept, from the values of XDG_DATA_HOME and HOME (either may be null): the
// first absolute one other than the root; empty when neither is.
std::filesystem::path SolvesPath(const char* xdgDataHome, const char* home);
// The same from this process's environment, with the account's home when HOME is unset.
std::filesystem::path DefaultSolvesPath();

// The schema version this program writes.
constexpr int kSolvesSchemaVersion = 1;

class SolveStore {
 public:
  struct Options {
    std::chrono::milliseconds busyTimeout{2000};
    // When a damaged file is moved aside; its name carries this local time.
    std::optional<std::time_t> now;
  };

  // Opens or makes the store at `file`, making its folder. When the file cannot be used the
  // store is not Usable() and Problem() says why; a damaged file moved aside leaves a usable
  // store with the MovedAside problem to tell.
  explicit SolveStore(std::filesystem::path file) : SolveStore(std::move(file), Options{}) {}
  SolveStore(std::filesystem::path file, Options options);
  ~SolveStore();
  SolveStore(const SolveStore&) = delete;
  SolveStore& operator=(const SolveStore&) = delete;

  bool Usable() const { return db_ != nullptr; }
  // The latest problem met, if any; each new one replaces it.
  const std::optional<StoreProblem>& Problem() const { return problem_; }
  const std::filesystem::path& File() const { return file_; }

  // Writes `solve` in one transaction and gives it its id; false, with the problem, when it
  // could not be written.
  bool Add(StoredSolve& solve);
  // Every solve, newest first.
  std::vector<StoredSolve> NewestFirst();
  // False when there was no such solve or it could not be deleted.
  bool Delete(std::int64_t id);

 private:
  bool OpenFile(bool afterMovingAside);
  bool Prepare();
  bool Migrate();
  void MoveAside();
  void Fail(StoreProblemKind kind, std::string reason);
  void FailWithDatabase(int code);
  void Close();

  std::filesystem::path file_;
  Options options_;
  sqlite3* db_ = nullptr;
  std::optional<StoreProblem> problem_;
};

}  // namespace quivane
