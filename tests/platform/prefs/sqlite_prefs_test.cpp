// The on-disk store: durability across reopening and crashes, batches, damaged files moved
// aside, and the in-memory fallback.
#include "platform/prefs/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs_batch.h"
#include "platform/prefs/temp_directory.h"

namespace Halbrook {
namespace {

namespace fs = std::filesystem;
using Testing::ReadFile;
using Testing::TempDirectory;
using Testing::WriteFile;

class SqlitePrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(directory.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                found.push_back(entry.path());
        }
        return found;
    }

    TempDirectory directory;
    const std::string path = directory.File("prefs.db");
};

// Runs SQL on the file through a connection of its own, as another process would see it.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error == nullptr ? "" : error;
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The first column of the first row of a query on the file, through its own connection. It opens
// the file for writing, as the game does: a writer killed in the middle of a transaction leaves a
// hot journal that only a connection that may write can roll back (a read-only one fails with
// SQLITE_READONLY_ROLLBACK).
std::string QueryText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result = "<error>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

TEST_F(SqlitePrefsTest, ValuesSurviveReopening) {
    {
        SqlitePrefs prefs(path);
        EXPECT_FALSE(prefs.IsInMemory());
        prefs.SetInt("IsSoundOn", 0);
        prefs.SetFloat("HB_HIGHSCORE", 1234.5f);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        prefs.SetText("goneText", "x");
        prefs.DeleteKey("goneText");
        prefs.SetText("RemoteSettings", std::string("{}\0tail", 7));
        prefs.SetInt("nowText", 4);
        prefs.SetText("nowText", "four");
        prefs.SetText("nowNumber", "five");
        prefs.SetInt("nowNumber", 5);
    }
    SqlitePrefs reopened(path);
    EXPECT_EQ(reopened.GetInt("IsSoundOn", 1), 0);
    EXPECT_EQ(reopened.GetFloat("HB_HIGHSCORE"), 1234.5f);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_FALSE(reopened.HasKey("goneText"));
    EXPECT_EQ(reopened.GetText("RemoteSettings"), std::string("{}\0tail", 7));
    EXPECT_EQ(reopened.GetText("nowText"), "four");
    EXPECT_EQ(reopened.GetInt("nowNumber"), 5);
    // A key lives in one table only.
    EXPECT_EQ(QueryText(path, "SELECT count(*) FROM prefs WHERE key = 'nowText'"), "0");
    EXPECT_EQ(QueryText(path, "SELECT count(*) FROM texts WHERE key = 'nowNumber'"), "0");
    EXPECT_TRUE(Log::Errors().empty());
    EXPECT_EQ(QueryText(path, "PRAGMA journal_mode"), "delete");
}

// A store written before texts were kept gains their table and keeps its numbers.
TEST_F(SqlitePrefsTest, AStoreWithoutTextsKeepsItsNumbersAndGainsTexts) {
    { SqlitePrefs(path).SetInt("HB_HIGHSCORE_INT", 7); }
    RunSql(path, "DROP TABLE texts");
    {
        SqlitePrefs prefs(path);
        EXPECT_EQ(prefs.GetInt("HB_HIGHSCORE_INT"), 7);
        prefs.SetText("RemoteSettingsETag", "\"v1\"");
    }
    EXPECT_EQ(SqlitePrefs(path).GetText("RemoteSettingsETag"), "\"v1\"");
    EXPECT_TRUE(Log::Errors().empty());
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(SqlitePrefsTest, CreatesTheDirectoriesOfItsPath) {
    const std::string nested = directory.File("a/b/halbrook/prefs.db");
    SqlitePrefs(nested).SetInt("Tutorial_State", 1);
    EXPECT_EQ(SqlitePrefs(nested).GetInt("Tutorial_State"), 1);
}

TEST_F(SqlitePrefsTest, ABatchBecomesVisibleToOthersOnlyWhenItEnds) {
    SqlitePrefs prefs(path);
    {
        PrefsBatch outer(prefs);
        prefs.SetFloat("flingForceInp", 2.0f);
        {
            PrefsBatch inner(prefs);
            prefs.SetFloat("trainSpeedInp", 8.0f);
        }
        // Inside the batch the store sees its own writes; nobody else does yet.
        EXPECT_EQ(prefs.GetFloat("trainSpeedInp"), 8.0f);
        prefs.Flush();
        EXPECT_EQ(QueryText(path, "SELECT count(*) FROM prefs"), "0");
    }
    prefs.Flush();
    EXPECT_EQ(QueryText(path, "SELECT count(*) FROM prefs"), "2");
}

// A child writes in a loop and reports every write it flushed; it is killed at some moment
// in the middle of it. Every reported write must be in the file, and the file must be sound.
// A child whose store could not save (a full disk under a busy machine) reports no write: it
// stops with the store's error on stderr, so the test fails naming it, not as a lost write.
TEST_F(SqlitePrefsTest, AKilledWriterLosesNoAcknowledgedWrite) {
    for (int round = 0; round < 3; ++round) {
        const int base = round * 1000000;
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            SqlitePrefs prefs(path);
            for (int i = base + 1;; ++i) {
                prefs.SetInt("counter", i);
                {
                    PrefsBatch batch(prefs);
                    prefs.SetInt("pairInt", i);
                    prefs.SetFloat("pairFloat", static_cast<float>(i));
                }
                if (!prefs.Flush()) {
                    const std::string error =
                        Log::Errors().empty() ? "the store is in memory" : Log::Errors().back();
                    std::fprintf(stderr, "the writer's store did not save: %s\n", error.c_str());
                    _exit(3);
                }
                if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(acks[1]);
        int last = 0;
        int received = 0;
        for (int value; received < 40 + round * 30 && read(acks[0], &value, sizeof value) ==
                                                          static_cast<ssize_t>(sizeof value);) {
            last = value;
            ++received;
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with code " << WEXITSTATUS(status)
            << " (3: its store did not save, the reason above)";
        for (int value; read(acks[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);)
            last = value;
        close(acks[0]);
        ASSERT_GT(last, base);

        EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
        SqlitePrefs reopened(path);
        const int counter = reopened.GetInt("counter");
        const int pairInt = reopened.GetInt("pairInt");
        EXPECT_TRUE(counter == last || counter == last + 1) << counter << " after ack " << last;
        EXPECT_TRUE(pairInt == last || pairInt == last + 1) << pairInt << " after ack " << last;
        EXPECT_EQ(reopened.GetFloat("pairFloat"), static_cast<float>(pairInt));
        EXPECT_TRUE(Log::Errors().empty());
        EXPECT_TRUE(MovedAside().empty());
    }
}

// Without flushes the writer thread is still busy when the child is killed: what reached the
// file is the writes in the order they were made, up to some point, with no gaps and no batch
// in part. "first" is always written before "second", and the batch's pair together.
TEST_F(SqlitePrefsTest, AKilledWriterLeavesTheWritesInTheOrderTheyWereMade) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(started[0]);
        SqlitePrefs prefs(path);
        for (int i = 1;; ++i) {
            prefs.SetInt("first", i);
            prefs.SetInt("second", i);
            {
                PrefsBatch batch(prefs);
                prefs.SetInt("pairInt", i);
                prefs.DeleteKey("gone");
                prefs.SetFloat("pairFloat", static_cast<float>(i));
            }
            prefs.SetInt("gone", i);
            if (i == 200 && write(started[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(started[1]);
    int value = 0;
    ASSERT_EQ(read(started[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(started[0]);

    EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
    SqlitePrefs reopened(path);
    const int first = reopened.GetInt("first");
    const int second = reopened.GetInt("second");
    const int pair = reopened.GetInt("pairInt");
    const int gone = reopened.GetInt("gone", -1);
    EXPECT_TRUE(second == first || second == first - 1) << first << " " << second;
    EXPECT_TRUE(pair == second || pair == second - 1) << second << " " << pair;
    EXPECT_EQ(reopened.GetFloat("pairFloat"), static_cast<float>(pair));
    // The batch deletes the key the round before it set.
    EXPECT_TRUE(gone == pair || gone == -1) << pair << " " << gone;
    EXPECT_TRUE(Log::Errors().empty());
}

struct UnreadableCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// A sound store of the game's, then `sql` run on it.
std::function<void(const std::string&)> GrownStore(std::string sql) {
    return [sql](const std::string& path) {
        { SqlitePrefs prefs(path); }
        RunSql(path, sql);
    };
}

// A store with the game's table and version but without its checks, holding one row.
std::function<void(const std::string&)> StrayRow(std::string values) {
    return [values](const std::string& path) {
        RunSql(path,
               "CREATE TABLE prefs (key TEXT, kind TEXT, value INTEGER);"
               "PRAGMA application_id = 1212304208; PRAGMA user_version = 1;"
               "INSERT INTO prefs VALUES ('Tutorial_State', 'int', 1);"
               "INSERT INTO prefs VALUES (" +
                   values + ");");
    };
}

class SqlitePrefsUnreadableTest : public SqlitePrefsTest,
                                  public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(SqlitePrefsUnreadableTest, IsMovedAsideAndAFreshStoreTakesItsPlace) {
    GetParam().make(path);
    ASSERT_TRUE(fs::exists(path));
    const std::string original = ReadFile(path);
    Log::Clear();

    {
        SqlitePrefs prefs(path);
        EXPECT_FALSE(prefs.IsInMemory());
        EXPECT_FALSE(prefs.HasKey("IsSoundOn"));
        prefs.SetInt("IsSoundOn", 1);
    }
    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(moved[0].string()), original);
    const auto errors = Log::Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(moved[0].string()), std::string::npos) << errors[0];

    // The fresh store is sound: it reopens without complaint and keeps what was written.
    SqlitePrefs reopened(path);
    EXPECT_EQ(reopened.GetInt("IsSoundOn"), 1);
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_EQ(MovedAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefsUnreadableTest,
    ::testing::Values(
        UnreadableCase{"Garbage",
                       [](const std::string& path) {
                           std::string bytes;
                           for (int i = 0; i < 500; ++i)
                               bytes += "this is no database\n";
                           WriteFile(path, bytes);
                       }},
        UnreadableCase{"AnotherProgramsDatabase",
                       [](const std::string& path) {
                           RunSql(path,
                                  "CREATE TABLE scores (name TEXT, points INTEGER);"
                                  "INSERT INTO scores VALUES ('ada', 10);");
                       }},
        UnreadableCase{"WrongColumns",
                       [](const std::string& path) {
                           RunSql(path,
                                  "CREATE TABLE prefs (key TEXT PRIMARY KEY, value REAL);"
                                  "PRAGMA application_id = 1212304208; PRAGMA user_version = 1;");
                       }},
        // The game's columns without its checks, and a row it never writes.
        UnreadableCase{"NullKind", StrayRow("'IsSoundOn', NULL, 1")},
        UnreadableCase{"NullKey", StrayRow("NULL, 'int', 1")},
        UnreadableCase{"UnknownKind", StrayRow("'IsSoundOn', 'text', 1")},
        UnreadableCase{"TextValue", StrayRow("'IsSoundOn', 'int', 'on'")},
        UnreadableCase{"IntOutOfRange", StrayRow("'IsSoundOn', 'int', 4294967296")},
        UnreadableCase{"NegativeFloatBits", StrayRow("'HB_HIGHSCORE', 'float', -1")},
        // Far past what the game writes: read whole, each would stall every start.
        UnreadableCase{"TooManyRows", GrownStore("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                                 "SELECT i + 1 FROM n WHERE i < 10001) "
                                                 "INSERT INTO prefs SELECT 'key' || i, 'int', i "
                                                 "FROM n;")},
        UnreadableCase{"AHugeText", GrownStore("INSERT INTO texts VALUES "
                                               "('RemoteSettings_Document', zeroblob(1100000));")},
        UnreadableCase{"AHugeKey", GrownStore("INSERT INTO prefs VALUES "
                                              "(printf('%.2000c', 'k'), 'int', 1);")},
        UnreadableCase{"AHugeFile", GrownStore("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                               "SELECT i + 1 FROM n WHERE i < 20) "
                                               "INSERT INTO texts SELECT 't' || i, "
                                               "zeroblob(900000) FROM n;")},
        UnreadableCase{"DamagedPages",
                       [](const std::string& path) {
                           {
                               SqlitePrefs prefs(path);
                               PrefsBatch batch(prefs);
                               for (int i = 0; i < 3000; ++i)
                                   prefs.SetInt("key" + std::to_string(i), i);
                           }
                           // Keep the header page, scribble over the pages after it.
                           std::string bytes = ReadFile(path);
                           ASSERT_GT(bytes.size(), 40000u);
                           for (std::size_t i = 4096; i < 40000; ++i)
                               bytes[i] = static_cast<char>(i * 7);
                           WriteFile(path, bytes);
                       }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(SqlitePrefsTest, AStoreThatCannotBeOpenedFallsBackToMemoryAndLeavesTheFileAlone) {
    // Its directory cannot be made: a file stands where the directory should be.
    const std::string blocker = directory.File("halbrook");
    WriteFile(blocker, "not a directory");
    const std::string blockedPath = blocker + "/prefs.db";
    {
        SqlitePrefs prefs(blockedPath);
        EXPECT_TRUE(prefs.IsInMemory());
        prefs.SetFloat("flingForceInp", 1.5f);
        EXPECT_EQ(prefs.GetFloat("flingForceInp"), 1.5f);
        // Readable for the session, but nothing of it is safe on disk.
        EXPECT_FALSE(prefs.Flush());
    }
    EXPECT_EQ(ReadFile(blocker), "not a directory");
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find(blockedPath), std::string::npos) << Log::Errors()[0];

    // The path is a directory: it cannot be opened, but it is not damage, so it is not moved.
    Log::Clear();
    fs::create_directory(path);
    EXPECT_TRUE(SqlitePrefs(path).IsInMemory());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(Log::Errors().size(), 1u);
}

TEST_F(SqlitePrefsTest, AStoreLockedByAnotherProcessIsNotTakenForDamage) {
    SqlitePrefs(path).SetInt("HB_HIGHSCORE_INT", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(SqlitePrefs(path).IsInMemory());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(SqlitePrefs(path).GetInt("HB_HIGHSCORE_INT"), 5);
}

// The writer thread meets the failure; the game's thread logs it, naming the key, the flush says
// the write was not saved, and the value stays readable from memory.
TEST_F(SqlitePrefsTest, AWriteTheFileRefusesIsLoggedWithItsKey) {
    SqlitePrefs prefs(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.SetInt("Tutorial_State", 2);
    EXPECT_FALSE(prefs.Flush());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the file takes writes again, the next flush is a save again.
    prefs.SetInt("HB_HIGHSCORE_INT", 7);
    EXPECT_TRUE(prefs.Flush());

    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors().front().find("cannot write 'Tutorial_State'"), std::string::npos)
        << Log::Errors().front();
    EXPECT_EQ(prefs.GetInt("Tutorial_State"), 2);
}

// A batch the file will not take as one (locked past the wait) is refused whole: no part of it
// reaches the file.
TEST_F(SqlitePrefsTest, ABatchTheFileWillNotTakeIsRefusedWhole) {
    {
        SqlitePrefs prefs(path);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            const PrefsBatch batch(prefs);
            prefs.SetFloat("flingForceInp", 2.0f);
            prefs.SetFloat("curveForceInp", 30.0f);
        }
        EXPECT_FALSE(prefs.Flush());
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        ASSERT_EQ(Log::Errors().size(), 1u);
        EXPECT_NE(Log::Errors()[0].find("2 write(s) of a batch as one; none of them was saved"),
                  std::string::npos)
            << Log::Errors()[0];
        Log::Clear();
    }
    const SqlitePrefs reopened(path);
    EXPECT_FALSE(reopened.HasKey("flingForceInp"));
    EXPECT_FALSE(reopened.HasKey("curveForceInp"));
}

TEST_F(SqlitePrefsTest, ATextPastItsSizeIsNotWritten) {
    SqlitePrefs prefs(path);
    prefs.SetText("RemoteSettings_Document", std::string(SqlitePrefs::kMaxTextBytes + 1, 'x'));
    EXPECT_FALSE(prefs.HasKey("RemoteSettings_Document"));
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("is not written"), std::string::npos) << Log::Errors()[0];
    Log::Clear();
}

struct DefaultPathCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::string home;
    std::string expected;
};

class SqlitePrefsDefaultPathTest : public ::testing::TestWithParam<DefaultPathCase> {
  protected:
    void SetUp() override {
        for (const char* variable : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(variable);
            saved.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [variable, value] : saved) {
            if (value) {
                setenv(variable.c_str(), value->c_str(), 1);
            } else {
                unsetenv(variable.c_str());
            }
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_P(SqlitePrefsDefaultPathTest, FollowsTheDataHome) {
    if (GetParam().dataHome) {
        setenv("XDG_DATA_HOME", GetParam().dataHome->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", GetParam().home.c_str(), 1);
    EXPECT_EQ(SqlitePrefs::DefaultPath(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SqlitePrefsDefaultPathTest,
    ::testing::Values(DefaultPathCase{"DataHomeSet", "/data", "/home/ada",
                                      "/data/halbrook/prefs.db"},
                      DefaultPathCase{"DataHomeUnset", std::nullopt, "/home/ada",
                                      "/home/ada/.local/share/halbrook/prefs.db"},
                      DefaultPathCase{"DataHomeEmpty", "", "/home/ada",
                                      "/home/ada/.local/share/halbrook/prefs.db"},
                      DefaultPathCase{"DataHomeRelative", "data", "/home/ada",
                                      "/home/ada/.local/share/halbrook/prefs.db"}),
    [](const ::testing::TestParamInfo<DefaultPathCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Halbrook
