#include "engine/sqlite/sqlite_settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'bool')),"
    " value INTEGER NOT NULL"
    ") WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kSelect = "SELECT key, type, value FROM settings";

// Our own writes never break our own table's constraints, so a table with our columns whose
// constraint refuses them has a damaged schema. (A table with other columns is another
// program's, and is left alone.)
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CONSTRAINT;
}

std::string envDir(const char* name) {
    const char* v = std::getenv(name);
    // Relative XDG paths are to be ignored; an empty HOME is no home.
    return (v && v[0] == '/') ? std::string(v) : std::string();
}

// `settings.db.damaged-20260101-093000`, with a counter when that name is taken.
std::string asideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2;; ++n) {
        std::error_code ec;
        if (!fs::exists(name, ec) && !fs::exists(name + "-wal", ec) && !fs::exists(name + "-shm", ec))
            return name;
        name = base + "-" + std::to_string(n);
    }
}

}  // namespace

std::string SqliteSettings::defaultStorePath() {
    std::string data = envDir("XDG_DATA_HOME");
    if (data.empty()) {
        std::string home = envDir("HOME");
        if (home.empty()) {
            if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
        }
        if (home.empty()) return "tiny-atelier-settings.db";  // no home at all: the working folder
        data = home + "/.local/share";
    }
    return data + "/tiny-atelier/settings.db";
}

SqliteSettings::SqliteSettings(std::string path, SqliteSettingsOptions options)
    : path_(std::move(path)), options_(options) {
    // SQLite takes an empty file for a new database, but the game never leaves its store empty:
    // an empty file is what a crash or a full disk left behind, so it is kept aside like any
    // other damage.
    std::error_code ec;
    if (!path_.empty() && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) {
        error_ = "the file is empty";
        recoverFromDamage(SQLITE_NOTADB);
        return;
    }
    const int rc = open();
    if (rc == SQLITE_OK) return;
    if (isDamage(rc))
        recoverFromDamage(rc);
    else
        reportFailure(rc == SQLITE_READONLY ? "cannot save to" : "cannot open", rc);
}

SqliteSettings::~SqliteSettings() {
    groupDepth_ = 0;  // a group left open is committed rather than dropped
    flush();
    close();
}

int32_t SqliteSettings::getInt(std::string_view key, int32_t fallback) {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.value;
}

bool SqliteSettings::getBool(std::string_view key, bool fallback) {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.value != 0;
}

void SqliteSettings::setInt(std::string_view key, int32_t value) { set(key, Type::Int, value); }
void SqliteSettings::setBool(std::string_view key, bool value) { set(key, Type::Bool, value ? 1 : 0); }

void SqliteSettings::beginGroup() { ++groupDepth_; }

void SqliteSettings::commitGroup() {
    if (groupDepth_ == 0) return;  // unbalanced: nothing is pending on its account
    if (--groupDepth_ == 0) flush();
}

bool SqliteSettings::isPersistent() const { return db_ != nullptr; }

void SqliteSettings::set(std::string_view key, Type type, int32_t value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.type == type && it->second.value == value) return;
    if (it == values_.end())
        it = values_.emplace(std::string(key), Entry{type, value, false}).first;
    else
        it->second = Entry{type, value, it->second.dirty};
    if (!it->second.dirty) {
        it->second.dirty = true;
        ++dirtyCount_;
    }
    flush();
}

// Commits every dirty value at once. Any failure closes the connection, so the next set starts
// again from a fresh open (the file may have been moved, fixed, or made writable meanwhile).
void SqliteSettings::flush() {
    if (groupDepth_ > 0 || dirtyCount_ == 0) return;
    int rc = db_ ? SQLITE_OK : open();
    if (rc == SQLITE_OK) rc = commitDirty();
    if (rc == SQLITE_OK) {
        if (failing_) std::fprintf(stderr, "settings: saving to \"%s\" works again\n", path_.c_str());
        failing_ = false;
        return;
    }
    close(isDamage(rc));
    if (isDamage(rc))
        recoverFromDamage(rc);
    else
        reportFailure("cannot save to", rc);
}

int SqliteSettings::fail(int rc) {
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return rc;
}

int SqliteSettings::exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : fail(rc);
}

// Opens the file and merges its values into memory (keys already in memory win: they
// were set this session). Leaves the connection open only when it is healthy and writable.
int SqliteSettings::open() {
    if (path_.empty()) {
        error_ = "no file name given";
        return SQLITE_CANTOPEN;
    }
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        error_ = "cannot create folder \"" + parent.string() + "\": " + ec.message();
        return SQLITE_CANTOPEN;
    }
    // SQLite reads "file:..." as a URI with options and ":memory:" as no file at all; a relative
    // name given as "./name" is always just a file.
    const std::string name = path_.front() == '/' ? path_ : "./" + path_;
    int rc = connect(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK) rc = configure();
    if (rc == SQLITE_OK) rc = load();
    const bool loaded = rc == SQLITE_OK;
    if (loaded && readOnly_) {
        rc = SQLITE_READONLY;
        error_ = sqlite3_errstr(rc);
    }
    if (rc != SQLITE_OK) close(isDamage(rc));
    const int primary = rc & 0xff;
    if (!loaded && (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN)) loadSnapshot();
    return rc;
}

// A file in a folder we may not write cannot even be read the usual way (WAL needs its -shm):
// read it as it stands, so the player's values are there even when nothing can be saved.
void SqliteSettings::loadSnapshot() {
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) return;
    std::string uri = "file:";
    for (const char c : path_) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    const std::string error = error_;
    if (connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) {
        readOnly_ = true;
        load();
    }
    close();
    error_ = error;  // the failure to report is the one that stops saving
}

int SqliteSettings::connect(const std::string& name, int flags) {
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    return rc == SQLITE_OK ? rc : fail(rc);
}

int SqliteSettings::configure() {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    // FULL: the WAL is synced at every commit, so a set that returned survives a power cut too.
    int rc = exec("PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = exec("PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK && !readOnly_) rc = exec(kSchema);
    if (rc == SQLITE_OK && !readOnly_) rc = prepare();
    return rc;
}

int SqliteSettings::prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, kUpsert}, {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"}, {&rollback_, "ROLLBACK"}};
    for (auto [stmt, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return SQLITE_OK;
}

int SqliteSettings::load() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelect, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        // A read-only file that never got its table simply holds nothing yet.
        if (readOnly_ && sqlite3_errcode(db_) == SQLITE_ERROR) return SQLITE_OK;
        return fail(rc);
    }
    std::map<std::string, Entry, std::less<>> loaded;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        const int64_t value = std::clamp<int64_t>(sqlite3_column_int64(stmt, 2), INT32_MIN, INT32_MAX);
        if (!key) continue;
        const Type t = (type && std::string_view(type) == "bool") ? Type::Bool : Type::Int;
        loaded.emplace(key, Entry{t, static_cast<int32_t>(value), false});
    }
    rc = rc == SQLITE_DONE ? SQLITE_OK : fail(rc);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_OK) values_.merge(loaded);  // keeps the entries set this session
    return rc;
}

int SqliteSettings::step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    rc = (rc == SQLITE_DONE || rc == SQLITE_ROW) ? SQLITE_OK : fail(rc);
    sqlite3_reset(stmt);
    return rc;
}

int SqliteSettings::commitDirty() {
    int rc = step(begin_);
    for (auto it = values_.begin(); rc == SQLITE_OK && it != values_.end(); ++it) {
        if (!it->second.dirty) continue;
        sqlite3_bind_text(upsert_, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, it->second.type == Type::Bool ? "bool" : "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, it->second.value);
        rc = step(upsert_);
    }
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_OK) rc = step(commit_);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_step(rollback_);
            sqlite3_reset(rollback_);
        }
        return rc;
    }
    rowsWritten_ += static_cast<uint64_t>(dirtyCount_);
    for (auto& [key, entry] : values_) entry.dirty = false;
    dirtyCount_ = 0;
    return SQLITE_OK;
}

void SqliteSettings::close(bool keepJournal) {
    // Closing checkpoints the WAL into the file and deletes it; a damaged file keeps its WAL as it
    // was, to be moved aside with it.
    if (db_ && keepJournal) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (sqlite3_stmt** stmt : {&upsert_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

// Moves the damaged file (and its -wal and -shm) aside, then starts a fresh file holding whatever
// is in memory: nothing at start-up, every value of the session when the damage shows up later.
void SqliteSettings::recoverFromDamage(int rc) {
    const std::string why = "SQLite error " + std::to_string(rc) + ": " + error_;
    close();
    if (movedAside_) {  // a second damage in one session: the disk is failing, do not churn files
        reportFailure("cannot save to", rc);
        return;
    }
    const std::string aside = asideName(path_);
    std::error_code ec;
    // The journal files first: a fresh file must never pick up the old write-ahead log.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string from = path_ + suffix;
        if (fs::exists(from, ec)) fs::rename(from, aside + suffix, ec);
        if (ec) break;
    }
    if (ec) {
        if (!failing_)
            std::fprintf(stderr,
                         "settings: \"%s\" is damaged (%s) and could not be moved to \"%s\" (%s); "
                         "keeping settings in memory\n",
                         path_.c_str(), why.c_str(), aside.c_str(), ec.message().c_str());
        failing_ = true;
        return;
    }
    movedAside_ = true;
    std::fprintf(stderr, "settings: \"%s\" is damaged (%s); moved it to \"%s\" and started a new store\n",
                 path_.c_str(), why.c_str(), aside.c_str());
    for (auto& [key, entry] : values_) entry.dirty = true;
    dirtyCount_ = static_cast<int>(values_.size());
    int next = open();
    if (next == SQLITE_OK && dirtyCount_ > 0 && groupDepth_ == 0) next = commitDirty();
    if (next == SQLITE_OK) {
        failing_ = false;  // the line above already says the store is new
        return;
    }
    close();
    reportFailure("cannot save to", next);
}

// One line per run of failures; the values stay in memory and the next set tries again.
void SqliteSettings::reportFailure(const char* what, int rc) {
    if (failing_) return;
    failing_ = true;
    std::fprintf(stderr,
                 "settings: %s \"%s\" (SQLite error %d: %s); keeping settings in memory and "
                 "retrying on the next change\n",
                 what, path_.c_str(), rc, error_.c_str());
}

}  // namespace engine
