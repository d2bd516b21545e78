/*
 * Opens, checks and migrates the SQLite file of solves, then reads and writes its rows. Opening
 * runs as a chain from OpenFile() through Prepare() to Migrate(), each returning false once a
 * problem is recorded; a damaged file is renamed by MoveAside() and the chain starts over once.
 * The shared state is db_ and problem_: Fail() sets the problem and closes the handle, which makes
 * the store unusable, while a busy step in a later read or write records Locked and leaves the
 * store open. Turns and stickers are packed one byte each on writing and unpacked in the same
 * order on reading.
 */
#include "solves/solve_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/file_problem_text.h"
#include "platform/translation.h"
#include "settings/settings_file.h"

namespace quivane {

namespace {

namespace fs = std::filesystem;
using platform::TranslateWith;

// "QUIV": what marks a database as ours, beside its schema version.
constexpr int kApplicationId = 0x51554956;

// Each step takes the schema from version `from` to the next; a new version adds a row.
struct MigrationStep {
  int from;
  const char* sql;
};
// A new database has user_version 0, so it starts with the row from 0. A row holds only the
// schema's own SQL: Migrate() writes the new version and the application id in the same
// transaction.
constexpr MigrationStep kMigrations[] = {
    {0,
     "CREATE TABLE solves(id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL,"
     " time_ms INTEGER NOT NULL, turns BLOB NOT NULL, assisted INTEGER NOT NULL,"
     " abandoned INTEGER NOT NULL, start BLOB NOT NULL);"
     "CREATE INDEX solves_by_start ON solves(started_ms);"},
};

// Owns one prepared statement and finalizes it when the scope ends, early returns included.
// Copying is barred because two owners would finalize the same handle.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    code_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Prepared() const { return code_; }
  sqlite3_stmt* operator*() const { return st_; }
  // After a failed prepare this gives back the prepare's error instead of stepping a null
  // statement, so a caller can look at the one code.
  int Step() { return code_ = st_ != nullptr ? sqlite3_step(st_) : code_; }

 private:
  sqlite3_stmt* st_ = nullptr;
  int code_ = SQLITE_OK;
};

// The first column of a one-value pragma, or the failing result code.
struct PragmaValue {
  int code = SQLITE_OK;
  std::string text;
};
// Only the first row is read. No row at all counts as success with empty text, and so does a null
// column, so a caller that expects a certain answer must compare the text as well as the code.
PragmaValue ReadPragma(sqlite3* db, const char* sql) {
  Statement st(db, sql);
  if (st.Prepared() != SQLITE_OK) return {st.Prepared(), {}};
  const int code = st.Step();
  if (code != SQLITE_ROW) return {code == SQLITE_DONE ? SQLITE_OK : code, {}};
  // SQLite owns this text and frees it with the statement; the result takes a copy before st is
  // destroyed.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*st, 0));
  return {SQLITE_OK, text != nullptr ? text : ""};
}

// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool IsBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
bool IsDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The system's reason for a database failure, as the file texts word it.
std::error_code SystemCause(sqlite3* db, int code) {
  switch (code & 0xff) {
    case SQLITE_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return std::make_error_code(std::errc::permission_denied);
    default:
      break;
  }
  // For the other codes the errno that SQLite kept for this connection is the best cause; without
  // a handle or an errno it becomes a plain I/O error.
  const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
  return {system != 0 ? system : EIO, std::generic_category()};
}

// An empty path means the value cannot be used: null, empty, relative, or one that normalizes to
// the root, as "/usr/.." does.
fs::path AbsoluteFolder(const char* value) {
  if (value == nullptr || value[0] != '/') return {};
  const fs::path folder = fs::path(value).lexically_normal();
  return folder == folder.root_path() ? fs::path() : folder;
}

// The text becomes part of a file name, so it has no slashes, colons or spaces.
std::string Stamp(std::time_t at) {
  std::tm local{};
  localtime_r(&at, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

StoredSolve ToStored(const SolveRecord& record, std::int64_t startedUnixMs) {
  // The leading 0 is the id, which Add() replaces once the row exists.
  return {
      0,           startedUnixMs, record.timeMs, record.turns, record.assisted, record.abandoned,
      record.start};
}

// XDG_DATA_HOME "/data" gives /data/Quivane/solves.sqlite. If that is relative or null, HOME
// "/home/me" gives /home/me/.local/share/Quivane/solves.sqlite.
fs::path SolvesPath(const char* xdgDataHome, const char* home) {
  if (fs::path base = AbsoluteFolder(xdgDataHome); !base.empty())
    return base / "Quivane" / "solves.sqlite";
  if (fs::path base = AbsoluteFolder(home); !base.empty())
    return base / ".local" / "share" / "Quivane" / "solves.sqlite";
  return {};
}

fs::path DefaultSolvesPath() {
  if (fs::path file = SolvesPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); !file.empty())
    return file;
  // No usable HOME: the account's home folder, as the settings find theirs.
  const fs::path base = UserBaseFolder("XDG_DATA_HOME", ".local/share");
  return base.empty() ? fs::path() : base / "Quivane" / "solves.sqlite";
}

std::string StoreProblemText(const StoreProblem& problem) {
  const std::string file = problem.file.string();
  switch (problem.kind) {
    case StoreProblemKind::NoPlace:
      return platform::Translate(
          QUIVANE_TEXT("Quivane",
                       "成績の記録の置き場所がありません。\n"
                       "HOME が設定されておらず、アカウントのホームフォルダーも分かりません。\n"
                       "今回の成績は記録されません。"));
    case StoreProblemKind::NotRegular:
    case StoreProblemKind::Unwritable:
      return TranslateWith(QUIVANE_TEXT("Quivane",
                                        "成績の記録 %1 に書き込めません。\n%2\n"
                                        "今回の成績は記録されません。"),
                           {file, problem.reason});
    case StoreProblemKind::NewerSchema:
      return TranslateWith(
          QUIVANE_TEXT("Quivane",
                       "成績の記録 %1 は、このバージョンより新しい Quivane で作られています。\n"
                       "このファイルは変更しません。今回の成績は記録されません。"),
          {file});
    case StoreProblemKind::Foreign:
      return TranslateWith(QUIVANE_TEXT("Quivane",
                                        "成績の記録 %1 は、Quivane の成績の記録ではありません。\n"
                                        "このファイルは変更しません。今回の成績は記録されません。"),
                           {file});
    case StoreProblemKind::Locked:
      return TranslateWith(
          QUIVANE_TEXT(
              "Quivane",
              "成績の記録 %1 は、ほかのプログラムが使い続けているため書き込めませんでした。\n"
              "この成績は記録されていません。"),
          {file});
    case StoreProblemKind::MovedAside:
      return TranslateWith(
          QUIVANE_TEXT("Quivane",
                       "成績の記録 %1 は壊れていたため、%2 に移して新しい記録を始めました。"),
          {file, problem.movedTo.string()});
  }
  // Every kind returns inside the switch, which has no default so that a compiler can warn of a
  // new kind without a text. Only a value outside the enum gets here.
  return {};
}

SolveStore::SolveStore(fs::path file, Options options) : file_(std::move(file)), options_(options) {
  if (file_.empty()) {
    Fail(StoreProblemKind::NoPlace, {});
    return;
  }
  // The result can be dropped, since db_ and problem_ already hold the outcome.
  OpenFile(false);
}

SolveStore::~SolveStore() {
  Close();
}

void SolveStore::Close() {
  // A null handle is accepted, so closing twice does nothing. The v2 form also allows statements
  // that are still alive: Add() and others fail while their Statement is in scope, and the
  // connection then goes when that is finalized.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SolveStore::Fail(StoreProblemKind kind, std::string reason) {
  Close();
  problem_ = StoreProblem{kind, file_, {}, std::move(reason)};
}

void SolveStore::FailWithDatabase(int code) {
  if (IsBusy(code)) {
    Fail(StoreProblemKind::Locked, {});
  } else {
    // The cause is read from db_ while the arguments are evaluated, before Fail() closes the
    // handle.
    Fail(StoreProblemKind::Unwritable, platform::SystemErrorText(SystemCause(db_, code), true));
  }
}

// `afterMovingAside` is true only for the call that follows a successful rename. It stops a second
// rename, so the recursion goes one level deep at most.
bool SolveStore::OpenFile(bool afterMovingAside) {
  // Looked at before the database opens it, so that a FIFO or a device is never opened and a
  // link loop is told as one.
  struct stat st {};
  if (::stat(file_.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      Fail(StoreProblemKind::NotRegular,
           platform::NotRegularFileText(platform::KindOf(st.st_mode)));
      return false;
    }
  } else if (errno != ENOENT) {
    const std::error_code error(errno, std::generic_category());
    Fail(error == std::errc::too_many_symbolic_link_levels ? StoreProblemKind::NotRegular
                                                           : StoreProblemKind::Unwritable,
         platform::SystemErrorText(error, true));
    return false;
  } else {
    // Nothing is there yet. SQLite will create the file but not the folders above it.
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (error) {
      Fail(StoreProblemKind::Unwritable, platform::SystemErrorText(error, true));
      return false;
    }
  }

  // The database opens its journals beside it by name as well.
  for (const char* side : {"-wal", "-shm"}) {
    fs::path journal = file_;
    journal += side;
    if (::stat(journal.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      Fail(StoreProblemKind::NotRegular,
           platform::NotRegularFileText(platform::KindOf(st.st_mode)));
      // Fail() names the main file, but here the journal is what stands in the way.
      problem_->file = journal;
      return false;
    }
  }

  const int opened =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A failed open usually still yields a handle, which supplies the system's error and has to be
  // closed; FailWithDatabase() does both.
  if (opened != SQLITE_OK) {
    FailWithDatabase(opened);
    return false;
  }
  // From here on results carry detail above the low byte, so they are masked before being compared
  // with a primary error code.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));
  // Until the file is known to be sound, closing it must not fold its journal into it, nor
  // remove the journal that goes aside with it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite may fall back to read-only access and still report success, so it has to be asked;
  // otherwise the first write would be the one to fail.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    Fail(StoreProblemKind::Unwritable,
         platform::SystemErrorText(std::make_error_code(std::errc::permission_denied), true));
    return false;
  }

  // A sound database answers with the one text "ok". Damage shows either as an error code, when
  // the file cannot be read as a database, or as SQLITE_OK with a description of the faults, so
  // both are tested.
  const PragmaValue check = ReadPragma(db_, "PRAGMA quick_check");
  if (IsDamaged(check.code) || (check.code == SQLITE_OK && check.text != "ok")) {
    if (afterMovingAside) {  // a new file that is no better: something else is wrong
      // A check that ran and found faults has no error code of its own, so it is reported as an
      // I/O error.
      FailWithDatabase(check.code == SQLITE_OK ? SQLITE_IOERR : check.code);
      return false;
    }
    Close();
    MoveAside();
    // A failed rename has left another kind of problem and ends the opening here. After a
    // successful one, MovedAside stays in problem_ while the new file opens, so the store is
    // usable and still has something to tell; a failure in the second opening replaces it.
    return problem_ && problem_->kind == StoreProblemKind::MovedAside && OpenFile(true);
  }
  if (check.code != SQLITE_OK) {
    FailWithDatabase(check.code);
    return false;
  }
  return Prepare();
}

void SolveStore::MoveAside() {
  const std::time_t now = options_.now.value_or(std::time(nullptr));
  fs::path aside = file_;
  aside += ".corrupt-" + Stamp(now);
  // rename() replaces an existing file without asking, so a free name is looked for first: the
  // stamp alone, then with "-2", "-3" and so on. A leftover "-wal" counts as taken too, as the
  // journal's rename would overwrite it.
  for (int n = 2; fs::exists(aside) || fs::exists(fs::path(aside) += "-wal"); ++n) {
    aside = file_;
    aside += ".corrupt-" + Stamp(now) + "-" + std::to_string(n);
  }
  if (::rename(file_.c_str(), aside.c_str()) != 0) {
    Fail(StoreProblemKind::Unwritable,
         platform::SystemErrorText({errno, std::generic_category()}, true));
    return;
  }
  // Its journal belongs with it; without one there is nothing to move.
  for (const char* side : {"-wal", "-shm"}) {
    // SQLite finds a journal by the database's name plus the suffix, so the suffix must stay the
    // same under the new name.
    fs::path from = file_, to = aside;
    from += side;
    to += side;
    ::rename(from.c_str(), to.c_str());
  }
  problem_ = StoreProblem{StoreProblemKind::MovedAside, file_, aside, {}};
}

bool SolveStore::Prepare() {
  // The inner block finalizes its statement, and so ends its read, before the journal mode is
  // changed further down.
  int id = 0, schema = 0, tables = 0;
  {
    // In one statement, so that all three come from one moment: another copy may be making
    // the schema meanwhile.
    Statement marks(db_,
                    "SELECT (SELECT application_id FROM pragma_application_id),"
                    " (SELECT user_version FROM pragma_user_version),"
                    " (SELECT count(*) FROM sqlite_schema)");
    int code = marks.Prepared();
    if (code == SQLITE_OK) code = marks.Step();
    if (code != SQLITE_ROW) {
      FailWithDatabase(code);
      return false;
    }
    id = sqlite3_column_int(*marks, 0);
    schema = sqlite3_column_int(*marks, 1);
    tables = sqlite3_column_int(*marks, 2);
  }
  // A new file has 0 for all three and passes. With id 0, version 0 and three tables it is another
  // program's; a version above 0 needs our id as well. This comes before the version test so that
  // another program's high version number is not taken for a newer schema of ours.
  if ((id != 0 && id != kApplicationId) || (schema == 0 && tables != 0) ||
      (schema > 0 && id != kApplicationId)) {
    Fail(StoreProblemKind::Foreign, {});
    return false;
  }
  if (schema > kSolvesSchemaVersion) {
    Fail(StoreProblemKind::NewerSchema, {});
    return false;
  }
  // Ours and sound: its journal may be folded in again.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // WAL lets a second copy of the game read and write beside this one; FULL makes a commit
  // outlive a power cut as well as a killed process.
  // The change waits for no busy handler when another copy has the file open in its old mode
  // meanwhile, so it is tried again until the timeout.
  const auto deadline = std::chrono::steady_clock::now() + options_.busyTimeout;
  PragmaValue journal = ReadPragma(db_, "PRAGMA journal_mode=WAL");
  while (IsBusy(journal.code) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    journal = ReadPragma(db_, "PRAGMA journal_mode=WAL");
  }
  if (journal.code != SQLITE_OK || journal.text != "wal") {
    FailWithDatabase(journal.code != SQLITE_OK ? journal.code : SQLITE_BUSY);
    return false;
  }
  // This setting belongs to the connection and is not stored in the file, so it is made at each
  // opening.
  if (const int code = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
      code != SQLITE_OK) {
    FailWithDatabase(code);
    return false;
  }
  return Migrate();
}

// Each pass is one transaction that raises the schema by at most one version. With a target of 1,
// a new file at 0 gets the table, version 1 and the id, and 0 + 1 >= 1 ends the loop; a file
// already at 1 commits without a change.
bool SolveStore::Migrate() {
  auto exec = [this](const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  };
  for (;;) {
    // Immediate: a second copy starting at the same moment waits, then finds the work done.
    if (const int code = exec("BEGIN IMMEDIATE"); code != SQLITE_OK) {
      FailWithDatabase(code);
      return false;
    }
    // Read again under the write lock, because another copy may have migrated the file since
    // Prepare() looked.
    const PragmaValue version = ReadPragma(db_, "PRAGMA user_version");
    const int schema = std::atoi(version.text.c_str());
    const MigrationStep* step = nullptr;
    for (const MigrationStep& s : kMigrations)
      if (s.from == schema) step = &s;
    int code = version.code;
    if (code == SQLITE_OK && schema < kSolvesSchemaVersion) {
      // A version without a row in kMigrations must stop here, since the next line reads
      // step->sql.
      if (step == nullptr) code = SQLITE_CORRUPT;
      if (code == SQLITE_OK) code = exec(step->sql);
      // Both values live in the database header and take part in the transaction, so the tables,
      // the version and the id appear together or not at all.
      if (code == SQLITE_OK)
        code = exec("PRAGMA user_version=" + std::to_string(schema + 1) +
                    ";PRAGMA application_id=" + std::to_string(kApplicationId));
    }
    if (code == SQLITE_OK) code = exec("COMMIT");
    if (code != SQLITE_OK) {
      // The rollback's own result is dropped, so that the error which caused it is the one
      // reported.
      exec("ROLLBACK");
      FailWithDatabase(code);
      return false;
    }
    if (schema + 1 >= kSolvesSchemaVersion) return true;
  }
}

bool SolveStore::Add(StoredSolve& solve) {
  if (!Usable()) return false;
  std::string turns;
  // One byte a turn, so a code must lie within 0 to 255 to come back unchanged.
  for (const int move : solve.turns) turns.push_back(static_cast<char>(move));
  std::string start;
  // Face after face, and sticker after sticker within it; NewestFirst() relies on this order.
  for (const auto& face : solve.start)
    for (const int colour : face) start.push_back(static_cast<char>(colour));
  // One statement outside a transaction is a transaction of its own.
  Statement st(db_,
               "INSERT INTO solves(started_ms, time_ms, turns, assisted, abandoned, start)"
               " VALUES(?, ?, ?, ?, ?, ?)");
  int code = st.Prepared();
  if (code == SQLITE_OK) {
    sqlite3_bind_int64(*st, 1, solve.startedUnixMs);
    sqlite3_bind_int64(*st, 2, solve.timeMs);
    // data() of an empty string is not null, so a solve without turns is stored as an empty blob;
    // a null pointer would bind NULL, which the column refuses.
    sqlite3_bind_blob(*st, 3, turns.data(), static_cast<int>(turns.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(*st, 4, solve.assisted ? 1 : 0);
    sqlite3_bind_int(*st, 5, solve.abandoned ? 1 : 0);
    sqlite3_bind_blob(*st, 6, start.data(), static_cast<int>(start.size()), SQLITE_TRANSIENT);
    code = st.Step();
  }
  // An INSERT that succeeds ends in SQLITE_DONE. A failed prepare arrives here too, with its own
  // code.
  if (code != SQLITE_DONE) {
    // Held by another copy past the timeout: only this solve is lost, the store stays open.
    if (IsBusy(code)) {
      problem_ = StoreProblem{StoreProblemKind::Locked, file_, {}, {}};
    } else {
      FailWithDatabase(code);
    }
    return false;
  }
  // An INTEGER PRIMARY KEY is the rowid itself. The value is kept per connection, so another
  // copy's insert cannot change it.
  solve.id = sqlite3_last_insert_rowid(db_);
  return true;
}

std::vector<StoredSolve> SolveStore::NewestFirst() {
  std::vector<StoredSolve> solves;
  if (!Usable()) return solves;
  // The id settles equal start times: of two such solves, the one with the higher id comes first.
  Statement st(db_,
               "SELECT id, started_ms, time_ms, turns, assisted, abandoned, start FROM solves"
               " ORDER BY started_ms DESC, id DESC");
  if (st.Prepared() != SQLITE_OK) {
    FailWithDatabase(st.Prepared());
    return solves;
  }
  int code;
  while ((code = st.Step()) == SQLITE_ROW) {
    StoredSolve& solve = solves.emplace_back();
    solve.id = sqlite3_column_int64(*st, 0);
    solve.startedUnixMs = sqlite3_column_int64(*st, 1);
    solve.timeMs = sqlite3_column_int64(*st, 2);
    // The pointer is valid only until the next step. It is null for an empty blob, whose length of
    // 0 keeps the loop from reading it.
    const auto* turns = static_cast<const unsigned char*>(sqlite3_column_blob(*st, 3));
    const int turnCount = sqlite3_column_bytes(*st, 3);
    // Bytes that are not move codes are skipped, so the list can be shorter than the blob.
    for (int i = 0; i < turnCount; ++i)
      if (IsMoveCode(turns[i])) solve.turns.push_back(turns[i]);
    solve.assisted = sqlite3_column_int(*st, 4) != 0;
    solve.abandoned = sqlite3_column_int(*st, 5) != 0;
    const auto* start = static_cast<const unsigned char*>(sqlite3_column_blob(*st, 6));
    // A blob of any other length leaves the grid zeroed. Division gives the face and the remainder
    // the sticker: at 9 stickers a face, byte 14 goes to face 1, sticker 5.
    if (sqlite3_column_bytes(*st, 6) == kFaceCount * kStickersPerFace)
      for (int i = 0; i < kFaceCount * kStickersPerFace; ++i)
        solve.start[i / kStickersPerFace][i % kStickersPerFace] = start[i];
  }
  // The rows read before a failure are still returned.
  if (code != SQLITE_DONE) {
    if (IsBusy(code)) {
      problem_ = StoreProblem{StoreProblemKind::Locked, file_, {}, {}};
    } else {
      FailWithDatabase(code);
    }
  }
  return solves;
}

bool SolveStore::Delete(std::int64_t id) {
  if (!Usable()) return false;
  Statement st(db_, "DELETE FROM solves WHERE id = ?");
  int code = st.Prepared();
  if (code == SQLITE_OK) {
    sqlite3_bind_int64(*st, 1, id);
    code = st.Step();
  }
  if (code != SQLITE_DONE) {
    if (IsBusy(code)) {
      problem_ = StoreProblem{StoreProblemKind::Locked, file_, {}, {}};
    } else {
      FailWithDatabase(code);
    }
    return false;
  }
  // A DELETE that matches no row also ends in SQLITE_DONE, so the number of changed rows tells
  // whether the id existed.
  return sqlite3_changes(db_) > 0;
}

}  // namespace quivane
