// The preference file's rows: a file with the game's table and version but any rows at all in
// it, as another program or a hand edit may leave it. The store opens it (moving it aside when
// it is not a store of the game's) and answers every key; it must never crash.
//
// The input is one row per line, `key|kind|value`, each field a value of any SQLite type:
// `N` NULL, `I<whole number>`, `R<real number>`, `T<text>`, `B<bytes>`.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "platform/prefs/sqlite_prefs.h"

namespace {

void Bind(sqlite3_stmt* statement, int column, std::string_view field) {
    const std::string_view rest = field.empty() ? field : field.substr(1);
    switch (field.empty() ? 'N' : field.front()) {
        case 'I':
            sqlite3_bind_int64(statement, column,
                               std::strtoll(std::string(rest).c_str(), nullptr, 10));
            break;
        case 'R':
            sqlite3_bind_double(statement, column, std::strtod(std::string(rest).c_str(), nullptr));
            break;
        case 'T':
            sqlite3_bind_text(statement, column, rest.data(), static_cast<int>(rest.size()),
                              SQLITE_TRANSIENT);
            break;
        case 'B':
            sqlite3_bind_blob(statement, column, rest.data(), static_cast<int>(rest.size()),
                              SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(statement, column);
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The game's table without its checks, the game's header, and the input's rows.
void MakeStore(const std::string& path, std::string_view rows, std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT, kind TEXT, value INTEGER);"
                 "PRAGMA application_id = 1212304208; PRAGMA user_version = 1; BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    for (const std::string_view row : Split(rows, '\n')) {
        const std::vector<std::string_view> fields = Split(row, '|');
        for (int column = 1; column <= 3; ++column) {
            const auto index = static_cast<std::size_t>(column - 1);
            Bind(insert, column, index < fields.size() ? fields[index] : std::string_view());
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
        if (!fields.empty() && fields[0].size() > 1) keys.emplace_back(fields[0].substr(1));
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    Fuzz::QuietLog();
    const std::filesystem::path folder = Fuzz::ScratchFolder::Path() / "prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "prefs.db").string();
    std::vector<std::string> keys = {"IsSoundOn", "HB_HIGHSCORE"};
    MakeStore(path, Fuzz::AsText(data, size), keys);
    SqlitePrefs prefs(path);
    for (const std::string& key : keys) {
        prefs.HasKey(key);
        prefs.GetInt(key, 1);
        prefs.GetFloat(key, 1.0f);
    }
    prefs.SetInt("IsSoundOn", 1);
    return 0;
}
