// The preference store on disk: one SQLite file, table `prefs` (key, kind, value), written in
// rollback-journal mode with synchronous=FULL, so every write is on disk when it returns and a
// crash at any moment leaves the last completed write in place. The store is written rarely
// (settings, the high score, the tuning overlay), so a durable commit per write costs nothing
// that matters; a PrefsBatch groups several writes into one commit. Floats are kept as their
// 32-bit pattern, so a float reads back bit for bit as written (NaN payloads and -0 included).
//
// The user's file is never overwritten or deleted. A file that is not a readable store (not a
// database, another program's database, a failed integrity check, a store version this game
// does not read) is moved aside under a timestamped name (see move_aside.h), the error is
// logged, and a fresh store takes its place.
// A store that cannot be opened at all (directory not writable, file read-only, locked) is
// logged and replaced by an in-memory store for the session, so the game still runs.
#pragma once

#include <string>

#include "platform/prefs/pref_kind.h"
#include "platform/prefs/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Halbrook {

class SqlitePrefs final : public IPrefs {
  public:
    // Opens the store at `path`, creating the file and its directory when missing.
    explicit SqlitePrefs(std::string path);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // $XDG_DATA_HOME/halbrook/prefs.db when XDG_DATA_HOME is an absolute path, else
    // ~/.local/share/halbrook/prefs.db.
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }
    // True when the file could not be opened and this session's values live in memory only.
    bool IsInMemory() const { return inMemory_; }

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    void BeginBatch() override;
    void EndBatch() override;

  private:
    enum class OpenResult { Ready, Unreadable, Failed };

    void Open();
    OpenResult TryOpenFile(std::string& reason);
    // Whether the open file is a sound store of ours; makes a new, empty file one.
    OpenResult CheckContents(std::string& reason);
    // How an SQLite failure while opening counts, with its message as the reason.
    OpenResult Failure(int rc, std::string& reason) const;
    void OpenInMemory();
    void Close();
    bool PrepareStatements();
    // The kind and raw value stored under `key`, or false when there is none.
    bool Read(const std::string& key, PrefKind& kind, long long& value) const;
    void Write(const std::string& key, PrefKind kind, long long value);
    // Runs `sql`; on failure logs what could not be done and returns false.
    bool Execute(const char* sql, const std::string& what);
    void LogFailure(const std::string& what) const;

    std::string path_;
    bool inMemory_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int batchDepth_ = 0;
    bool inTransaction_ = false;
};

}  // namespace Halbrook
