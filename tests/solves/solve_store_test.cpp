// The solves' database: what is written comes back, a new or empty file gets the schema, and a
// file that is not ours to change (newer, foreign, unwritable, held, not a regular file) is left
// as it was while a damaged one is moved aside.

#include "solves/solve_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/translation.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::ScratchFolder;
using testing::WriteFileBytes;

// Sticker i of a face gets (face + i * seed) % kFaceCount, so the values stay below kFaceCount and
// the seed shows in the grid: sticker 1 of face 0 is 1 for seed 1 and 2 for seed 2. Solves written
// with different seeds can then be told apart when read back.
StickerGrid Stickers(int seed) {
  StickerGrid grid{};
  for (int face = 0; face < kFaceCount; ++face)
    for (int i = 0; i < kStickersPerFace; ++i) grid[face][i] = (face + i * seed) % kFaceCount;
  return grid;
}

// The leading 0 is the id of a solve not yet stored; Add fills it in. The braces follow the field
// order of StoredSolve, so reordering its fields means changing this line too.
StoredSolve Solve(std::int64_t started, std::int64_t timeMs, std::vector<int> turns,
                  bool assisted = false, bool abandoned = false, int seed = 1) {
  return {0, started, timeMs, std::move(turns), assisted, abandoned, Stickers(seed)};
}

// A raw connection for looking at or holding the file beside the store.
struct Raw {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file, so a test can build a database here before a store has
  // seen it.
  explicit Raw(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
  // Closing the last connection to a WAL database also copies its journal into the main file and
  // deletes it, unless KeepJournal was called first.
  ~Raw() { sqlite3_close(db); }
  // Leaves the journal as it is when closed, as a copy killed would.
  void KeepJournal() { sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
  int Exec(const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  // First column of the first row as text. A query that doesn't compile or gives no row yields
  // "(error)", so the comparison in the test fails with something readable.
  std::string Value(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::string text = "(error)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The text is copied by now, since SQLite's pointer dies with the statement. Finalizing the
    // null left by a failed prepare does nothing, while a statement left open would keep
    // sqlite3_close from closing.
    sqlite3_finalize(st);
    return text;
  }
};

// Every file in a folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  // Keyed by bare name, so two snapshots compare the same whatever order the directory is read in.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename()] = FileBytes(entry.path());
  return files;
}

class SolveStoreTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  // Initialized from scratch, so it has to be declared after it. Only the path is made here: the
  // folders data/Quivane are left to the store or to the test.
  fs::path file = scratch.Path() / "data" / "Quivane" / "solves.sqlite";
};

TEST_F(SolveStoreTest, EveryFieldComesBackNewestFirstAndOneCanBeDeleted) {
  // The starts lie 0, 100 and 50 seconds after the first, so newest first is 1, 2, 0: neither the
  // order of writing nor its reverse. The turns include an empty list, a repeat and the codes 0
  // and 23.
  std::vector<StoredSolve> written = {
      Solve(1'700'000'000'000, 12'345, {0, 23, 12, 12, 5}, false, false, 1),
      Solve(1'700'000'100'000, 98'765, {}, true, false, 2),
      Solve(1'700'000'050'000, 4'321, {18, 19, 20, 21}, false, true, 5),
  };
  {
    SolveStore store(file);
    ASSERT_TRUE(store.Usable());
    EXPECT_FALSE(store.Problem());
    // By reference, because Add writes the new id into the solve and the comparisons and Delete
    // below use it.
    for (StoredSolve& solve : written) ASSERT_TRUE(store.Add(solve));
    EXPECT_NE(written[0].id, written[1].id);
  }
  SolveStore store(file);  // a later run reads what the first wrote
  const std::vector<StoredSolve> read = store.NewestFirst();
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], written[1]);
  EXPECT_EQ(read[1], written[2]);
  EXPECT_EQ(read[2], written[0]);

  EXPECT_TRUE(store.Delete(written[2].id));
  // The row is gone by now, so a second delete of the same id has to report that it removed
  // nothing.
  EXPECT_FALSE(store.Delete(written[2].id));
  const std::vector<StoredSolve> left = store.NewestFirst();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], written[1]);
  EXPECT_EQ(left[1], written[0]);
}

TEST_F(SolveStoreTest, ASolveFromTheGameKeepsItsRecord) {
  SolveRecord record;
  // endMs - startMs is 8'500 but timeMs is 7'000, so a conversion that took the time from the two
  // ends would fail. The stored start is the second argument of ToStored, not startMs.
  record.startMs = 500;
  record.endMs = 9'000;
  record.timeMs = 7'000;
  record.turns = {3, 4, 5};
  record.assisted = true;
  record.start = Stickers(4);
  const StoredSolve stored = ToStored(record, 1'234'567);
  EXPECT_EQ(stored, (StoredSolve{0, 1'234'567, 7'000, {3, 4, 5}, true, false, Stickers(4)}));
}

// A missing file, an empty one and one of version 0 with nothing in it all get the schema; a
// version-0 file with tables of its own is someone else's.
TEST_F(SolveStoreTest, ANewOrEmptyFileIsMigratedToTheCurrentSchema) {
  for (const char* start : {"missing", "empty", "version 0"}) {
    SCOPED_TRACE(start);
    // Starts each case from a bare folder, or the database of the case before would still be
    // there. "missing" then adds nothing to it.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    if (std::string(start) == "empty") WriteFileBytes(file, "");
    // The temporary Raw is destroyed at the end of this statement, so its connection is closed
    // before the store opens the file.
    if (std::string(start) == "version 0") Raw(file).Exec("PRAGMA user_version=0; VACUUM");
    {
      SolveStore store(file);
      ASSERT_TRUE(store.Usable());
      StoredSolve solve = Solve(1, 2, {3});
      EXPECT_TRUE(store.Add(solve));
    }
    // The store is closed by now. WAL mode is kept in the database file itself, so a fresh
    // connection sees it without setting it.
    Raw raw(file);
    EXPECT_EQ(raw.Value("PRAGMA user_version"), std::to_string(kSolvesSchemaVersion));
    EXPECT_EQ(raw.Value("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Value("SELECT count(*) FROM solves"), "1");
  }
}

TEST_F(SolveStoreTest, AFileOfANewerSchemaOrOfAnotherProgramIsLeftByteForByte) {
  struct Case {
    const char* what;
    const char* sql;
    StoreProblemKind kind;
  };
  // The application_id tells whose file it is: at version 2 with 1364543830 it is NewerSchema,
  // while id 7, or no id, is Foreign even at version 1. The 2 has to stay above
  // kSolvesSchemaVersion, so raising that constant means raising it here as well.
  const Case cases[] = {
      {"newer",
       "PRAGMA application_id=1364543830; PRAGMA user_version=2;"
       "CREATE TABLE solves(x); CREATE TABLE later(y);",
       StoreProblemKind::NewerSchema},
      {"newer, with rows in its journal",
       "PRAGMA journal_mode=WAL; PRAGMA application_id=1364543830; PRAGMA user_version=2;"
       "CREATE TABLE solves(x); INSERT INTO solves VALUES(1);",
       StoreProblemKind::NewerSchema},
      {"another program's, with rows in its journal",
       "PRAGMA journal_mode=WAL; CREATE TABLE notes(x); INSERT INTO notes VALUES(1);",
       StoreProblemKind::Foreign},
      {"tables at version 0", "CREATE TABLE notes(text);", StoreProblemKind::Foreign},
      {"another program's id", "PRAGMA application_id=7; PRAGMA user_version=1;",
       StoreProblemKind::Foreign},
      {"ours in version but unmarked", "PRAGMA user_version=1; CREATE TABLE solves(x);",
       StoreProblemKind::Foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    {
      Raw raw(file);
      // Without this, closing would fold the -wal into the main file and delete it. What follows
      // journal_mode=WAL, the id, version and tables, would then no longer sit in the journal,
      // which is what those cases are about.
      raw.KeepJournal();
      ASSERT_EQ(raw.Exec(c.sql), SQLITE_OK);
    }
    // Taken once Raw has closed and before the store opens, so any difference found later is the
    // store's doing.
    const auto before = Contents(file.parent_path());
    {
      SolveStore store(file);
      EXPECT_FALSE(store.Usable());
      ASSERT_TRUE(store.Problem());
      EXPECT_EQ(store.Problem()->kind, c.kind);
      EXPECT_EQ(store.Problem()->file, file);
      StoredSolve solve = Solve(1, 2, {3});
      EXPECT_FALSE(store.Add(solve));
      EXPECT_TRUE(store.NewestFirst().empty());
    }
    const auto after = Contents(file.parent_path());
    // An equal count rules out an added file, such as a copy moved aside. A missing or renamed one
    // makes at() below throw, which fails the test as well.
    EXPECT_EQ(after.size(), before.size());
    // The -shm file is the index every reader of a WAL file rebuilds; it holds no data.
    for (const auto& [name, bytes] : before) {
      if (name.ends_with("-shm")) continue;
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
}

// Not a database at all, and a database whose pages were damaged: moved aside with the local
// time in its name (its journal with it), and a new one started that works.
TEST_F(SolveStoreTest, ADamagedFileIsMovedAsideAndANewOneStarted) {
  // A fixed time handed to the store through its options makes the name of the moved file
  // predictable. The stamp is worked out in local time here too, so the test holds in any time
  // zone.
  const std::time_t at = 1'766'000'000;
  std::tm local{};
  localtime_r(&at, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const fs::path aside = file.string() + ".corrupt-" + stamp;

  for (const char* how : {"not a database", "damaged pages"}) {
    SCOPED_TRACE(how);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    if (std::string(how) == "not a database") {
      WriteFileBytes(file, std::string(5000, 'x'));
    } else {
      {
        SolveStore store(file);
        // Enough rows to fill more than three blocks of 4096 bytes, which the assertion on the
        // size confirms. Closing the store brings them from the journal into the main file, which
        // is read next.
        for (int i = 0; i < 300; ++i) {
          StoredSolve solve = Solve(i, i, std::vector<int>(40, i % 24));
          ASSERT_TRUE(store.Add(solve));
        }
      }
      std::string bytes = FileBytes(file);
      ASSERT_GT(bytes.size(), 3 * 4096u);
      // Overwrites bytes 8192 to 12287 and leaves the header in the first block whole. The file
      // still looks like one of ours, so the damage shows only in its pages.
      for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = '\x5a';
      WriteFileBytes(file, bytes);
    }
    // Written after the store above has closed, since closing would delete a file of this name.
    // Left behind, it would lie where the new database keeps its own journal.
    WriteFileBytes(file.string() + "-wal", "old journal");
    const std::string before = FileBytes(file);

    SolveStore store(file, {std::chrono::milliseconds(2000), at});
    // Moving aside is the problem that leaves the store usable from the start: Usable() and
    // Problem() both hold.
    ASSERT_TRUE(store.Usable());
    ASSERT_TRUE(store.Problem());
    EXPECT_EQ(store.Problem()->kind, StoreProblemKind::MovedAside);
    EXPECT_EQ(store.Problem()->movedTo, aside);
    EXPECT_EQ(FileBytes(aside), before);
    EXPECT_EQ(FileBytes(aside.string() + "-wal"), "old journal");
    EXPECT_TRUE(store.NewestFirst().empty());
    StoredSolve solve = Solve(1, 2, {3});
    EXPECT_TRUE(store.Add(solve));
    EXPECT_EQ(store.NewestFirst().size(), 1u);
  }
}

// What is where the file or its folder goes is not opened: a FIFO would block a read for ever.
TEST_F(SolveStoreTest, SomethingOtherThanARegularFileIsToldAndLeftAlone) {
  struct Case {
    const char* what;
    // A captureless lambda converts to this pointer. It returns void because ASSERT_EQ needs that,
    // and a failed one leaves only the lambda.
    void (*make)(const fs::path& file);
    StoreProblemKind kind;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       StoreProblemKind::NotRegular},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, StoreProblemKind::NotRegular},
      {"link loop",
       [](const fs::path& f) {
         // The targets are bare names, resolved in the link's own folder: solves.sqlite points to
         // solves.sqlite.b, which points back.
         fs::create_symlink(f.filename().string() + ".b", f);
         fs::create_symlink(f.filename(), f.string() + ".b");
       },
       StoreProblemKind::NotRegular},
      {"device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
       StoreProblemKind::NotRegular},
      {"FIFO where its journal goes",
       [](const fs::path& f) {
         // Makes a good database and closes it at once, which also removes its -wal and frees the
         // name for the FIFO. With parentheses this would declare a variable named f.
         SolveStore{f};
         ASSERT_EQ(::mkfifo((f.string() + "-wal").c_str(), 0600), 0);
       },
       StoreProblemKind::NotRegular},
      {"file where the folder goes",
       [](const fs::path& f) { WriteFileBytes(f.parent_path(), "mine"); },
       StoreProblemKind::Unwritable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all deletes a link itself and not its target, so /dev/null stays as it is.
    fs::remove_all(scratch.Path() / "data");
    fs::create_directories(file.parent_path().parent_path());
    if (std::string(c.what) != "file where the folder goes")
      fs::create_directory(file.parent_path());
    c.make(file);
    const auto started = std::chrono::steady_clock::now();
    SolveStore store(file);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_FALSE(store.Usable());
    ASSERT_TRUE(store.Problem());
    EXPECT_EQ(store.Problem()->kind, c.kind);
    EXPECT_FALSE(store.Problem()->reason.empty());
    EXPECT_NE(StoreProblemText(*store.Problem()).find(store.Problem()->file.string()),
              std::string::npos);
    // Only the beginning is compared, because the problem may name the journal, whose path is the
    // database's with -wal added.
    EXPECT_EQ(store.Problem()->file.string().substr(0, file.string().size()), file.string());
    StoredSolve solve = Solve(1, 2, {3});
    EXPECT_FALSE(store.Add(solve));
  }
  // Checks what the last case left on disk, so "file where the folder goes" has to stay last in
  // the list.
  EXPECT_EQ(FileBytes(file.parent_path()), "mine");
}

// Another copy holding the write lock past the timeout costs this solve only, and the file is
// never taken for a damaged one.
TEST_F(SolveStoreTest, ALockHeldPastTheTimeoutIsToldAndTheStoreGoesOn) {
  const SolveStore::Options quick{std::chrono::milliseconds(150), std::nullopt};
  SolveStore store(file, quick);
  ASSERT_TRUE(store.Usable());
  {
    Raw other(file);
    // The values follow the seven columns of solves, so a change of the schema has to be made here
    // and in the next test too. The row is rolled back, never committed, which is why the count at
    // the end is 1.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE; INSERT INTO solves VALUES(99,1,1,x'',0,0,x'');"),
              SQLITE_OK);
    StoredSolve solve = Solve(1, 2, {3});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.Add(solve));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(150));
    EXPECT_LT(waited, std::chrono::seconds(2));
    ASSERT_TRUE(store.Problem());
    EXPECT_EQ(store.Problem()->kind, StoreProblemKind::Locked);
    // Unlike a lock met while opening, one met while adding leaves the store usable, and the next
    // Add works without reopening.
    EXPECT_TRUE(store.Usable());
    other.Exec("ROLLBACK");
  }
  StoredSolve solve = Solve(1, 2, {3});
  EXPECT_TRUE(store.Add(solve));
  EXPECT_EQ(store.NewestFirst().size(), 1u);
}

TEST_F(SolveStoreTest, AFileLockedWhenOpenedIsLeftWhereItIs) {
  { SolveStore made(file); }
  Raw other(file);
  // In WAL mode a writer doesn't shut readers out; with a rollback journal BEGIN EXCLUSIVE does,
  // so the store can't even read the file. The change of mode needs the only connection, hence the
  // store closed above.
  ASSERT_EQ(other.Exec("PRAGMA journal_mode=DELETE"), SQLITE_OK);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE; INSERT INTO solves VALUES(99,1,1,x'',0,0,x'');"),
            SQLITE_OK);
  SolveStore store(file, {std::chrono::milliseconds(100), std::nullopt});
  EXPECT_FALSE(store.Usable());
  ASSERT_TRUE(store.Problem());
  EXPECT_EQ(store.Problem()->kind, StoreProblemKind::Locked);
  EXPECT_EQ(Contents(file.parent_path()).count("solves.sqlite"), 1u);
  // The INSERT is what brings the journal file into being; BEGIN alone would leave just the
  // database. A third file would mean something was moved aside.
  EXPECT_EQ(Contents(file.parent_path()).size(), 2u);  // and its rollback journal
  other.Exec("ROLLBACK");
}

TEST(SolvesPathTest, TheDataFolderOrTheHomeFoldersShare) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The first folder counts only if it is absolute and not the root itself; otherwise .local/share
  // under home is used. A home that is unset or relative gives an empty path.
  const Case cases[] = {
      {"/data", "/home/p", "/data/Quivane/solves.sqlite"},
      {"/data/", "/home/p", "/data/Quivane/solves.sqlite"},
      {nullptr, "/home/p", "/home/p/.local/share/Quivane/solves.sqlite"},
      {"", "/home/p", "/home/p/.local/share/Quivane/solves.sqlite"},
      {"relative/data", "/home/p", "/home/p/.local/share/Quivane/solves.sqlite"},
      {"/", "/home/p", "/home/p/.local/share/Quivane/solves.sqlite"},
      {nullptr, nullptr, ""},
      {"data", "home", ""},
  };
  for (const Case& c : cases) {
    // Building a std::string from a null pointer is undefined, so unset values are named instead.
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(SolvesPath(c.xdg, c.home), fs::path(c.expected));
  }
}

// Each problem names the file in both languages, and the moved-aside one where it went.
TEST(StoreProblemTextTest, EachProblemNamesTheFileInBothLanguages) {
  for (const StoreProblemKind kind :
       {StoreProblemKind::NotRegular, StoreProblemKind::Unwritable, StoreProblemKind::NewerSchema,
        StoreProblemKind::Foreign, StoreProblemKind::Locked, StoreProblemKind::MovedAside}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const StoreProblem problem{kind, "/d/solves.sqlite", "/d/solves.sqlite.corrupt-1", "why"};
    const std::string japanese = StoreProblemText(problem);
    platform::SetTextLanguage(platform::Language::English);
    const std::string english = StoreProblemText(problem);
    // The language is shared by the whole process. Set back here, it lets the next pass read its
    // Japanese text first, as this one did.
    platform::SetTextLanguage(platform::Language::Japanese);
    EXPECT_NE(japanese.find("成績の記録 /d/solves.sqlite"), std::string::npos);
    EXPECT_NE(english.find("/d/solves.sqlite"), std::string::npos);
    EXPECT_NE(english, japanese);
    EXPECT_EQ(english.find("成績"), std::string::npos);
    if (kind == StoreProblemKind::MovedAside) {
      EXPECT_NE(english.find("/d/solves.sqlite.corrupt-1"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace quivane
