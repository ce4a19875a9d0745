#include "platform/prefs/sqlite_prefs.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/move_aside.h"

namespace Halbrook {
namespace {

// Marks the file as ours in its header ("HBKP"), so another program's database is recognised.
constexpr int kApplicationId = 0x48424B50;
// Raising this number makes CheckContents refuse every store written with the old one, and Open
// then moves those files aside.
constexpr int kSchemaVersion = 1;
// Another copy of the game may hold the file for a moment; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 2000;

// What a store of the game's own settings never comes near: a file past these is not one the
// game wrote, and reading it whole at every start would take the game's memory and time.
constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr long long kMaxRows = 10000;
constexpr long long kMaxKeyBytes = 1024;

// Added after the first stores were written: a store without it gains it when opened, and a
// game that knows only the numbers still reads the store.
constexpr const char* kCreateTextsSql =
    "CREATE TABLE IF NOT EXISTS texts (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)";

std::string CreateSchemaSql() {
    return R"sql(
BEGIN IMMEDIATE;
CREATE TABLE prefs (
    key TEXT PRIMARY KEY NOT NULL,
    kind TEXT NOT NULL,
    value INTEGER NOT NULL,
    CHECK (typeof(value) = 'integer' AND
           (kind = 'int' AND value BETWEEN -2147483648 AND 2147483647 OR
            kind = 'float' AND value BETWEEN 0 AND 4294967295))
);
PRAGMA application_id = )sql" +
           std::to_string(kApplicationId) + ";\n" + kCreateTextsSql +
           ";\nPRAGMA user_version = " + std::to_string(kSchemaVersion) + ";\nCOMMIT;\n";
}

const std::vector<std::pair<std::string, std::string>> kColumns = {
    {"key", "TEXT"}, {"kind", "TEXT"}, {"value", "INTEGER"}};

// The first row that is not a setting the game writes, its fields quoted as SQL literals.
constexpr const char* kStrayRowSql =
    "SELECT quote(key), quote(kind), quote(value) FROM prefs WHERE NOT coalesce("
    "typeof(key) = 'text' AND typeof(value) = 'integer' AND "
    "(kind = 'int' AND value BETWEEN -2147483648 AND 2147483647 OR "
    "kind = 'float' AND value BETWEEN 0 AND 4294967295), 0) LIMIT 1";

using Rows = std::vector<std::vector<std::string>>;

// Runs one statement and gathers every row as text. Returns SQLite's result code.
int Query(sqlite3* db, const char* sql, Rows& rows) {
    // Rows already read stay in `rows` when a later step fails, so callers look at the result code
    // first. A NULL field becomes an empty string. The loop is skipped when the statement does not
    // compile, and finalizing the null statement is then harmless.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text == nullptr ? "" : reinterpret_cast<const char*>(text));
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Meant for the two number kinds: anything but Int, Text included, comes out as "float". The words
// must agree with the CHECK in the schema and with kStrayRowSql.
const char* KindText(PrefKind kind) {
    return kind == PrefKind::Int ? "int" : "float";
}

// Also tells which table a kind lives in: numbers in `prefs`, texts in `texts`.
bool IsNumber(PrefKind kind) {
    return kind != PrefKind::Text;
}

// Resets a statement and its bindings when a read or write is over, however it ends.
class StatementUse {
  public:
    // SQLite refuses new bindings on a statement that has been stepped and not reset. The old
    // bindings go too, because they point into a PrefWrite that is destroyed once its group is
    // committed.
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// Each of the four prepared statements has the key as ?1. SQLITE_STATIC means SQLite makes no
// copy, so `key` must stay alive and unchanged until the statement has been stepped and its
// bindings cleared.
void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path) : path_(std::move(path)) {
    Open();
    writer_ =
        std::make_unique<PrefsWriter>([this](const PrefsWriter::Group& group) { Commit(group); });
    LogNotedFailures();
}

// The order matters: destroying the writer drains its queue and joins its thread, which still uses
// db_ and may note failures. Only then can the last failures be logged and the database closed.
SqlitePrefs::~SqlitePrefs() {
    // A batch still open keeps what was written in it.
    if (!batch_.empty()) writer_->Submit(std::move(batch_));
    writer_.reset();
    LogNotedFailures();
    Close();
}

std::string SqlitePrefs::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG_DATA_HOME and must be ignored.
    if (dataHome != nullptr && dataHome[0] == '/')
        return std::string(dataHome) + "/halbrook/prefs.db";
    // HOME comes first, then the home directory in the user database, and as a last resort the
    // current directory.
    std::string home;
    if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
        home = env;
    } else if (const passwd* user = getpwuid(getuid()); user != nullptr) {
        home = user->pw_dir;
    } else {
        home = ".";
    }
    return home + "/.local/share/halbrook/prefs.db";
}

// Tries the file, at most one fresh file after moving an unreadable one aside, and then memory. A
// Failed result skips the move and leaves the file where it is.
void SqlitePrefs::Open() {
    const std::filesystem::path directory = std::filesystem::path(path_).parent_path();
    std::error_code error;
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Error("Cannot create the directory " + directory.string() +
                   " for the preference store " + path_ + " (" + error.message() +
                   "); settings are kept in memory and lost when the game exits");
        OpenInMemory();
        return;
    }
    std::string reason;
    OpenResult result = TryOpenFile(reason);
    if (result == OpenResult::Unreadable) {
        // The connection is closed before the file is moved, and the next TryOpenFile overwrites
        // db_, which would otherwise leak the old handle.
        Close();
        std::string movedTo;
        try {
            movedTo = MoveAside(path_, std::time(nullptr));
        } catch (const std::exception& moveError) {
            Log::Error("The preference store " + path_ + " cannot be read (" + reason + ") and " +
                       moveError.what() +
                       "; settings are kept in memory and lost when the game exits");
            OpenInMemory();
            return;
        }
        Log::Error("The preference store " + path_ + " cannot be read (" + reason +
                   "); it was moved aside to " + movedTo + " and a fresh store was started");
        // With the old file out of the way, SQLite creates a new one at the same path and
        // CheckContents gives it the schema. If this attempt does not succeed either, the session
        // falls through to memory.
        result = TryOpenFile(reason);
    }
    if (result != OpenResult::Ready) {
        Close();
        Log::Error("Cannot open the preference store " + path_ + " (" + reason +
                   "); settings are kept in memory and lost when the game exits");
        OpenInMemory();
        return;
    }
    // A read that breaks off may have filled part of the map. It is cleared so that the values in
    // memory match the empty in-memory database that takes over.
    if (!LoadValues()) {
        Close();
        values_.clear();
        Log::Error("Cannot read the preference store " + path_ +
                   "; settings are kept in memory and lost when the game exits");
        OpenInMemory();
    }
}

SqlitePrefs::OpenResult SqlitePrefs::TryOpenFile(std::string& reason) {
    std::error_code sizeError;
    if (const std::uintmax_t bytes = std::filesystem::file_size(path_, sizeError);
        !sizeError && bytes > kMaxFileBytes) {
        reason = "the file holds " + std::to_string(bytes) + " bytes; a store holds at most " +
                 std::to_string(kMaxFileBytes);
        return OpenResult::Unreadable;
    }
    const int opened =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Failed;
    }
    if (const OpenResult checked = CheckContents(reason); checked != OpenResult::Ready)
        return checked;
    if (sqlite3_exec(db_, kCreateTextsSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        return OpenResult::Failed;
    }
    if (const OpenResult sized = CheckSizes(reason); sized != OpenResult::Ready) return sized;
    Rows mode;
    if (const int rc = Query(db_, "PRAGMA journal_mode = DELETE", mode); rc != SQLITE_OK)
        return Failure(rc, reason);
    if (mode.empty() || mode[0].empty() || mode[0][0] != "delete") {
        reason = "cannot switch to the rollback journal";
        return OpenResult::Failed;
    }
    if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        !PrepareStatements()) {
        reason = sqlite3_errmsg(db_);
        return OpenResult::Failed;
    }
    return OpenResult::Ready;
}

// The checks go from the general to the particular: sound pages, whose file it is, which version,
// which columns, which rows. Each later query relies on the earlier ones having passed; the row
// check, for one, names columns that the column check has just confirmed.
SqlitePrefs::OpenResult SqlitePrefs::CheckContents(std::string& reason) {
    Rows integrity;
    if (const int rc = Query(db_, "PRAGMA integrity_check", integrity); rc != SQLITE_OK)
        return Failure(rc, reason);
    if (integrity.empty() || integrity[0].empty() || integrity[0][0] != "ok") {
        reason = "integrity check failed: " +
                 (integrity.empty() || integrity[0].empty() ? "no result" : integrity[0][0]);
        return OpenResult::Unreadable;
    }
    // Scalar subqueries without an outer FROM give exactly one row, so header[0] exists whenever
    // the query succeeds. All three numbers arrive as text and are compared as text.
    Rows header;
    const int rc = Query(db_,
                         "SELECT (SELECT application_id FROM pragma_application_id), "
                         "(SELECT user_version FROM pragma_user_version), "
                         "(SELECT count(*) FROM sqlite_master)",
                         header);
    if (rc != SQLITE_OK) return Failure(rc, reason);
    const std::string& applicationId = header[0][0];
    const std::string& version = header[0][1];
    // Both conditions are needed. A database of another program with one table and no application
    // id reads "1" and "0": it is not taken for new, and fails the next test because "0" is not
    // "1212304208".
    if (header[0][2] == "0" && applicationId == "0") {
        // A new (or empty) file: make it ours.
        if (sqlite3_exec(db_, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
            return OpenResult::Ready;
        // The message is copied first, since the ROLLBACK replaces it. sqlite3_exec stops at the
        // first statement that fails, which can leave the transaction open.
        reason = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return OpenResult::Failed;
    }
    if (applicationId != std::to_string(kApplicationId)) {
        reason = "not a Halbrook preference store";
        return OpenResult::Unreadable;
    }
    if (version != std::to_string(kSchemaVersion)) {
        reason = "store version " + version + ", this game reads version " +
                 std::to_string(kSchemaVersion);
        return OpenResult::Unreadable;
    }
    Rows columns;
    if (const int infoRc = Query(db_, "PRAGMA table_info(prefs)", columns); infoRc != SQLITE_OK)
        return Failure(infoRc, reason);
    // In table_info's rows field 1 is the column's name and field 2 its declared type.
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& column : columns)
        found.emplace_back(column.at(1), column.at(2));
    if (found != kColumns) {
        reason = "the prefs table does not have the columns key, kind, value";
        return OpenResult::Unreadable;
    }
    // A file made by hand or by another program may hold rows the game never writes (a NULL,
    // a kind of its own, a value out of range): the store would read them as something else.
    Rows stray;
    if (const int rowsRc = Query(db_, kStrayRowSql, stray); rowsRc != SQLITE_OK)
        return Failure(rowsRc, reason);
    if (!stray.empty()) {
        reason = "a row is not a setting: key " + stray[0].at(0) + ", kind " + stray[0].at(1) +
                 ", value " + stray[0].at(2);
        return OpenResult::Unreadable;
    }
    return OpenResult::Ready;
}

SqlitePrefs::OpenResult SqlitePrefs::CheckSizes(std::string& reason) {
    Rows sizes;
    const int rc = Query(db_,
                         "SELECT (SELECT count(*) FROM prefs) + (SELECT count(*) FROM texts), "
                         "max((SELECT coalesce(max(length(key)), 0) FROM prefs), "
                         "(SELECT coalesce(max(length(key)), 0) FROM texts)), "
                         "(SELECT coalesce(max(length(value)), 0) FROM texts)",
                         sizes);
    if (rc != SQLITE_OK) return Failure(rc, reason);
    const long long rows = std::stoll(sizes.at(0).at(0));
    const long long key = std::stoll(sizes.at(0).at(1));
    const long long text = std::stoll(sizes.at(0).at(2));
    if (rows > kMaxRows) {
        reason = std::to_string(rows) + " rows; a store holds at most " + std::to_string(kMaxRows);
    } else if (key > kMaxKeyBytes) {
        reason = "a key of " + std::to_string(key) + " characters; a key has at most " +
                 std::to_string(kMaxKeyBytes);
    } else if (text > static_cast<long long>(kMaxTextBytes)) {
        reason = "a text of " + std::to_string(text) + " bytes; a text has at most " +
                 std::to_string(kMaxTextBytes);
    } else {
        return OpenResult::Ready;
    }
    return OpenResult::Unreadable;
}

SqlitePrefs::OpenResult SqlitePrefs::Failure(int rc, std::string& reason) const {
    // Only a file known to be damaged is moved aside; a locked file, an I/O error or a lack
    // of memory leaves it where it is.
    reason = sqlite3_errmsg(db_);
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Unreadable
                                                                 : OpenResult::Failed;
}

// Uses the same schema and statements as the file, so the writer thread works the same way in
// either case. Expects db_ to be closed or never opened. Failure here throws out of the
// constructor, as there is nothing left to fall back to.
void SqlitePrefs::OpenInMemory() {
    inMemory_ = true;
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
        sqlite3_exec(db_, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        !PrepareStatements()) {
        throw std::runtime_error("cannot create an in-memory preference store: " +
                                 std::string(sqlite3_errmsg(db_)));
    }
}

void SqlitePrefs::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &upsertText_, &deleteText_, &select_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefs::PrepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&upsertText_, "INSERT OR REPLACE INTO texts (key, value) VALUES (?1, ?2)"},
        {&deleteText_, "DELETE FROM texts WHERE key = ?1"},
        {&select_, "SELECT kind, value FROM prefs WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK) return false;
    }
    return true;
}

// Numbers are loaded first and texts second, so a key present in both tables would come out as a
// text. Writes keep a key in one table by deleting it from the one it leaves.
bool SqlitePrefs::LoadValues() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        // Anything that is not "int" counts as a float here, which holds because CheckContents has
        // already refused rows of any other kind.
        const PrefKind stored =
            std::string_view(kind) == KindText(PrefKind::Int) ? PrefKind::Int : PrefKind::Float;
        values_[key] = {stored, sqlite3_column_int64(statement, 2), {}};
    }
    sqlite3_finalize(statement);
    // Only SQLITE_DONE means that every row was seen; any other code is an error that cut the read
    // short.
    if (rc != SQLITE_DONE) return false;
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM texts", -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // SQLite returns a null pointer for a blob of length zero, which is how an empty text
        // comes back. The explicit size keeps zero bytes inside a text.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 1));
        values_[key] = {PrefKind::Text, 0,
                        text == nullptr ? std::string() : std::string(text, size)};
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// The pointer leads into values_ and dies when the key is erased, so callers finish with it before
// they call Write.
const SqlitePrefs::StoredPref* SqlitePrefs::Read(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// Stores nothing yet; it only prepares the write. The comparison uses the map, which already
// reflects writes still queued or batched. A key holding an int that is set to a text is marked;
// from int to float it is not, as the new row replaces the old one in the same table.
PrefWrite SqlitePrefs::Set(const std::string& key, PrefKind kind) const {
    const StoredPref* stored = Read(key);
    PrefWrite write;
    write.key = key;
    write.kind = kind;
    write.changesTable = stored != nullptr && IsNumber(stored->kind) != IsNumber(kind);
    return write;
}

void SqlitePrefs::Write(PrefWrite write) {
    LogNotedFailures();
    // The map is updated before the write is moved away below, and even inside a batch, so a read
    // straight after a set sees the new value.
    if (write.erase) {
        values_.erase(write.key);
    } else {
        values_[write.key] = {write.kind, write.value, write.text};
    }
    if (batchDepth_ > 0) {
        batch_.push_back(std::move(write));
    } else {
        PrefsWriter::Group single;
        single.push_back(std::move(write));
        writer_->Submit(std::move(single));
    }
}

void SqlitePrefs::Commit(const PrefsWriter::Group& group) {
    // Without the transaction each write still commits on its own, so nothing is lost.
    // A raise reads the file and writes it in one transaction: another game on the same file
    // cannot write in between. A single plain write commits on its own.
    const bool single =
        group.size() == 1 && !group.front().changesTable && !group.front().raiseOnly;
    if (single) {
        Apply(group.front());
        return;
    }
    // Several writes are saved together or not at all: a batch that cannot start (the file
    // locked past the wait, say) or that fails part way is refused whole.
    const std::string what = std::to_string(group.size()) + " write(s) of a batch as one";
    if (!Execute("BEGIN IMMEDIATE", "start " + what + "; none of them was saved")) return;
    for (const PrefWrite& write : group) {
        if (write.raiseOnly && FileHoldsAsHigh(write)) continue;
        if (!Apply(write)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            NoteFailure("save " + what + "; none of them was saved");
            return;
        }
    }
    if (!Execute("COMMIT", "save " + what + "; none of them was saved"))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlitePrefs::Apply(const PrefWrite& write) {
    const bool number = IsNumber(write.kind);
    if (write.erase || write.changesTable) {
        // A delete removes the key from the table of the kind it held; a change of table
        // removes it from the table it leaves.
        const bool fromNumbers = write.erase ? number : !number;
        sqlite3_stmt* remove = fromNumbers ? delete_ : deleteText_;
        const StatementUse use(remove);
        BindKey(remove, write.key);
        if (sqlite3_step(remove) != SQLITE_DONE) {
            NoteFailure("delete '" + write.key + "'");
            return false;
        }
        if (write.erase) return true;
    }
    if (!number) {
        const StatementUse use(upsertText_);
        BindKey(upsertText_, write.key);
        sqlite3_bind_blob(upsertText_, 2, write.text.data(), static_cast<int>(write.text.size()),
                          SQLITE_STATIC);
        if (sqlite3_step(upsertText_) == SQLITE_DONE) return true;
        NoteFailure("write '" + write.key + "'");
        return false;
    }
    const StatementUse use(upsert_);
    BindKey(upsert_, write.key);
    sqlite3_bind_text(upsert_, 2, KindText(write.kind), -1, SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, write.value);
    if (sqlite3_step(upsert_) == SQLITE_DONE) return true;
    NoteFailure("write '" + write.key + "'");
    return false;
}

bool SqlitePrefs::FileHoldsAsHigh(const PrefWrite& write) {
    const StatementUse use(select_);
    BindKey(select_, write.key);
    if (sqlite3_step(select_) != SQLITE_ROW) return false;
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    if (kind == nullptr || std::string_view(kind) != KindText(PrefKind::Float)) return false;
    const auto held = std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(select_, 1)));
    const auto raised = std::bit_cast<float>(static_cast<uint32_t>(write.value));
    return !(held < raised);
}

bool SqlitePrefs::HasKey(const std::string& key) const {
    return Read(key) != nullptr;
}

// A value of another kind is never converted: the caller gets the default and a warning is given.
// The cast loses nothing, as rows of kind int are held to 32 bits when the store is opened.
int SqlitePrefs::GetInt(const std::string& key, int defaultValue) const {
    const auto* stored = Read(key);
    if (stored == nullptr) return defaultValue;
    if (stored->kind == PrefKind::Int) return static_cast<int>(stored->number);
    WarnPrefKindMismatch(key, stored->kind, PrefKind::Int);
    return defaultValue;
}

float SqlitePrefs::GetFloat(const std::string& key, float defaultValue) const {
    const auto* stored = Read(key);
    if (stored == nullptr) return defaultValue;
    // The number is the float's bit pattern, from 0 to 4294967295, so it fits uint32_t exactly.
    if (stored->kind == PrefKind::Float)
        return std::bit_cast<float>(static_cast<uint32_t>(stored->number));
    WarnPrefKindMismatch(key, stored->kind, PrefKind::Float);
    return defaultValue;
}

std::string SqlitePrefs::GetText(const std::string& key, const std::string& defaultValue) const {
    const auto* stored = Read(key);
    if (stored == nullptr) return defaultValue;
    if (stored->kind == PrefKind::Text) return stored->text;
    WarnPrefKindMismatch(key, stored->kind, PrefKind::Text);
    return defaultValue;
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
    PrefWrite write = Set(key, PrefKind::Int);
    write.value = value;
    Write(std::move(write));
}

void SqlitePrefs::SetFloat(const std::string& key, float value) {
    PrefWrite write = Set(key, PrefKind::Float);
    // The pattern is stored as an unsigned number: 2.5f is 0x40200000 and is saved as 1075838976.
    write.value = std::bit_cast<uint32_t>(value);
    Write(std::move(write));
}

void SqlitePrefs::SetText(const std::string& key, const std::string& value) {
    if (value.size() > kMaxTextBytes || key.size() > kMaxKeyBytes) {
        Log::Error("Preference store " + path_ + ": '" + key.substr(0, 40) +
                   "' is not written: a text has at most " + std::to_string(kMaxTextBytes) +
                   " bytes under a key of at most " + std::to_string(kMaxKeyBytes));
        return;
    }
    PrefWrite write = Set(key, PrefKind::Text);
    write.text = value;
    Write(std::move(write));
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    const StoredPref* stored = Read(key);
    PrefWrite write;
    write.key = key;
    write.erase = true;
    // The kind picks the table to delete from. A key that is not stored still sends a delete,
    // which matches no row and changes nothing.
    write.kind = stored == nullptr ? PrefKind::Int : stored->kind;
    Write(std::move(write));
}

void SqlitePrefs::RaiseFloat(const std::string& key, float value) {
    const StoredPref* stored = Read(key);
    // The value read here may be behind the file, which another game may have raised since
    // this one opened it; the writer compares against the file.
    if (stored != nullptr && stored->kind == PrefKind::Float &&
        !(std::bit_cast<float>(static_cast<uint32_t>(stored->number)) < value)) {
        return;
    }
    PrefWrite write = Set(key, PrefKind::Float);
    write.value = std::bit_cast<uint32_t>(value);
    write.raiseOnly = true;
    Write(std::move(write));
}

void SqlitePrefs::BeginBatch() {
    ++batchDepth_;
}

// Only the outermost end hands the writes over: with two batches open the first call lowers the
// depth to 1 and returns. A call without an open batch is ignored, so the depth never goes below
// zero.
void SqlitePrefs::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    writer_->Submit(std::move(batch_));
    // A moved-from vector has no guaranteed content; clearing it makes sure the next batch starts
    // empty.
    batch_.clear();
    LogNotedFailures();
}

// The wait has to come first: the writer notes a failure before it counts the group as committed,
// so the flag read afterwards covers all groups waited for. Clearing it lets the next flush report
// only newer failures.
bool SqlitePrefs::Flush() {
    writer_->Flush();
    bool saved = !inMemory_;
    {
        const std::lock_guard lock(failuresMutex_);
        saved = saved && !failedSinceFlush_;
        failedSinceFlush_ = false;
    }
    LogNotedFailures();
    return saved;
}

bool SqlitePrefs::Execute(const char* sql, const std::string& what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    NoteFailure(what);
    return false;
}

void SqlitePrefs::NoteFailure(const std::string& what) {
    const std::lock_guard lock(failuresMutex_);
    failedSinceFlush_ = true;
    // The message is taken right here because the next call on the connection replaces it.
    failures_.push_back("Preference store " + path_ + ": cannot " + what + " (" +
                        sqlite3_errmsg(db_) + ")");
}

void SqlitePrefs::LogNotedFailures() {
    std::vector<std::string> noted;
    {
        // The list is swapped out under the lock and logged after it is released, so the writer
        // thread is not held up by logging.
        const std::lock_guard lock(failuresMutex_);
        noted.swap(failures_);
    }
    for (const std::string& failure : noted)
        Log::Error(failure);
}

}  // namespace Halbrook
