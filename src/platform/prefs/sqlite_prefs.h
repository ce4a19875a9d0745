// The preference store on disk: one SQLite file, table `prefs` (key, kind, value) for the
// numbers and table `texts` (key, value) for the texts, written in
// rollback-journal mode with synchronous=FULL, so a crash at any moment leaves the last
// committed write in place. Floats are kept as their 32-bit pattern, so a float reads back bit
// for bit as written (NaN payloads and -0 included).
//
// The game's frames never wait for the disk: the store reads every value into memory when it
// opens and answers reads from there, and a write changes the value in memory at once and is
// handed to a writer thread, which commits the writes in the order they were made: each write
// on its own, or a PrefsBatch's writes together in one commit when the batch ends.
// A write is acknowledged, that is on disk and safe from a kill, once Flush() has returned
// after it (or the store has been destroyed). The engine flushes on every scene load, so
// leaving the gameplay scene saves what the run wrote, and the store flushes as the game
// exits. A kill before the flush loses only a tail of the writes, never one from the middle,
// and never part of a batch.
//
// The user's file is never overwritten or deleted. A file that is not a readable store (not a
// database, another program's database, a failed integrity check, a store version this game
// does not read) is moved aside under a timestamped name (see move_aside.h), the error is
// logged, and a fresh store takes its place.
// A store that cannot be opened at all (directory not writable, file read-only, locked) is
// logged and replaced by an in-memory store for the session, so the game still runs.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/prefs/pref_kind.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_writer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Halbrook {

class SqlitePrefs final : public IPrefs {
  public:
    // The longest text a store keeps; a longer one is not written, and a file holding one is
    // moved aside like any unreadable store (so are files past 16 MB, 10,000 rows or keys of
    // more than 1,024 characters).
    static constexpr std::size_t kMaxTextBytes = 1024 * 1024;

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
    std::string GetText(const std::string& key,
                        const std::string& defaultValue = {}) const override;
    void SetText(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void RaiseFloat(const std::string& key, float value) override;
    void BeginBatch() override;
    void EndBatch() override;
    // Waits until every write made so far is committed to the file. False when a write since
    // the last flush failed (a full disk, an I/O error) or the store lives in memory: what
    // was written is then not safe from a kill, whatever the values read back in this session.
    bool Flush() override;

  private:
    enum class OpenResult { Ready, Unreadable, Failed };

    void Open();
    OpenResult TryOpenFile(std::string& reason);
    // Whether the open file is a sound store of ours; makes a new, empty file one.
    OpenResult CheckContents(std::string& reason);
    // Whether the rows are within what a store of the game's holds; unreadable when not.
    OpenResult CheckSizes(std::string& reason);
    // How an SQLite failure while opening counts, with its message as the reason.
    OpenResult Failure(int rc, std::string& reason) const;
    void OpenInMemory();
    void Close();
    bool PrepareStatements();
    // Reads every stored value into memory; false (logged) when the file cannot be read.
    bool LoadValues();
    struct StoredPref {
        PrefKind kind;
        long long number = 0;
        std::string text;
    };
    // The value stored under `key`, or nullptr when there is none.
    const StoredPref* Read(const std::string& key) const;
    // A write of `kind` under `key`, marked when it moves the key from one table to the other.
    PrefWrite Set(const std::string& key, PrefKind kind) const;
    void Write(PrefWrite write);
    // On the writer thread: one group of writes, in one transaction when there are several.
    void Commit(const PrefsWriter::Group& group);
    // False (noted) when the file refused it.
    bool Apply(const PrefWrite& write);
    // On the writer thread, inside a transaction: whether the file holds a float under the
    // write's key at least as high as the one it raises to.
    bool FileHoldsAsHigh(const PrefWrite& write);
    // Runs `sql`; on failure notes what could not be done and returns false.
    bool Execute(const char* sql, const std::string& what);
    // Notes a failure; it reaches the log from the game's thread (the log is not thread-safe,
    // and the writer thread meets most failures), at the next write, batch end or flush.
    void NoteFailure(const std::string& what);
    void LogNotedFailures();

    std::string path_;
    std::mutex failuresMutex_;
    std::vector<std::string> failures_;
    // A write failed since the last Flush (guarded by failuresMutex_, like failures_).
    bool failedSinceFlush_ = false;
    bool inMemory_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* deleteText_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    // Every stored value as the game last wrote it.
    std::unordered_map<std::string, StoredPref> values_;
    int batchDepth_ = 0;
    // The open batch's writes, handed over when it ends.
    PrefsWriter::Group batch_;
    // Made once the file is open; the only user of db_ from then on.
    std::unique_ptr<PrefsWriter> writer_;
};

}  // namespace Halbrook
