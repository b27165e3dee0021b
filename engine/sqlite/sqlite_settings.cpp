#include "engine/sqlite/sqlite_settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "engine/sqlite/last_good.h"
#include "engine/sqlite/store_files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Our table, written once: made with IF NOT EXISTS, and as SQLite keeps its text once made.
#define ATELIER_SETTINGS_TABLE                             \
    "settings("                                            \
    " key TEXT PRIMARY KEY NOT NULL,"                      \
    " type TEXT NOT NULL CHECK (type IN ('int', 'bool'))," \
    " value INTEGER NOT NULL"                              \
    ") WITHOUT ROWID"
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS " ATELIER_SETTINGS_TABLE;
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kSelect = "SELECT key, type, value FROM settings";
// Our table as SQLite keeps its text: anything else under its name with our columns is damage.
constexpr const char* kStoredSchema = "CREATE TABLE " ATELIER_SETTINGS_TABLE;
#undef ATELIER_SETTINGS_TABLE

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

// A stored value as the repair line shows it.
std::string describe(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", sqlite3_column_double(row, column));
            return text;
        }
        case SQLITE_TEXT: {
            std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
            if (text.size() > 16) text = text.substr(0, 16) + "...";
            return "'" + text + "'";
        }
        default: return "a blob";
    }
}

// A real number is a number truncated; text or a blob is no number at all.
std::optional<int64_t> storedNumber(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(row, column);
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(row, column);
            if (!std::isfinite(d)) return std::nullopt;
            return static_cast<int64_t>(std::clamp(d, -9.0e18, 9.0e18));
        }
        default: return std::nullopt;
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
    : path_(std::move(path)), options_(std::move(options)) {
    for (const auto& rule : options_.rules) rules_[rule.key] = &rule;
    start();
    flush();  // repaired values go back to the file at once
    startCopies();
}

SqliteSettings::~SqliteSettings() {
    groupDepth_ = 0;  // a group left open is committed rather than dropped
    flush();
    bool pending = copyPending_;
#if ATELIER_STORE_THREADS
    if (worker_) pending = worker_->stop();
#endif
    // A clean exit leaves a copy of everything it saved.
    if (pending && db_) saveLastGood();
    close();
}

void SqliteSettings::start() {
    std::error_code ec;
    if (!path_.empty() && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) {
        // A kill while the store was first made leaves an empty file: a new store. With a last good
        // copy beside it, though, there was more, and the file lost it.
        if (!fs::exists(lastGoodPath(), ec)) {
            store::removeJournals(path_);
        } else {
            error_ = "the file is empty";
            recoverAtStart(SQLITE_NOTADB);
            return;
        }
    }
    const int rc = open();
    if (rc == SQLITE_OK) return;
    if (isDamage(rc)) {
        recoverAtStart(rc);
        return;
    }
    startedAs_ = StoreStart::MemoryOnly;
    reportFailure(rc == SQLITE_READONLY ? "cannot save to" : "cannot open", rc);
}

// Damage found while opening: the file goes aside, the last good copy (checked the same way)
// comes in its place, and only without one does the store start from defaults. One line says it.
void SqliteSettings::recoverAtStart(int rc) {
    const std::string why = "SQLite error " + std::to_string(rc) + ": " + error_;
    close();
    const std::string aside = store::asideName(path_);
    std::error_code ec;
    if (!store::moveAside(path_, aside, ec)) {
        startedAs_ = StoreStart::MemoryOnly;
        const bool fromCopy = readCopyOf(lastGoodPath());
        std::fprintf(stderr,
                     "settings: \"%s\" is damaged (%s) and could not be moved to \"%s\" (%s); keeping settings "
                     "in memory%s\n",
                     path_.c_str(), why.c_str(), aside.c_str(), ec.message().c_str(),
                     fromCopy ? ", from the last good copy" : "");
        failing_ = true;
        return;
    }
    movedAside_ = true;
    std::string outcome = "started a new store";
    startedAs_ = StoreStart::Fresh;
    if (fs::is_regular_file(lastGoodPath(), ec)) {
        std::string copied = store::copyWhole(lastGoodPath(), path_);
        const int restored = copied.empty() ? open() : SQLITE_CANTOPEN;
        if (restored == SQLITE_OK) {
            outcome = "restored the last good copy";
            startedAs_ = StoreStart::Restored;
        } else if (copied.empty() && !isDamage(restored)) {
            // Restored, but the file cannot be used for now: its values are in memory.
            std::fprintf(stderr, "settings: \"%s\" is damaged (%s); moved it to \"%s\" and restored the last good copy\n",
                         path_.c_str(), why.c_str(), aside.c_str());
            startedAs_ = StoreStart::MemoryOnly;
            reportFailure("cannot save to", restored);
            return;
        } else {
            outcome = (copied.empty() ? "the last good copy is damaged too (" + error_
                                      : "the last good copy could not be put in its place (" + copied) +
                      "); started a new store";
            close();
            values_.clear();
            dirtyCount_ = 0;
            fs::remove(path_, ec);
            store::removeJournals(path_);
        }
    }
    std::fprintf(stderr, "settings: \"%s\" is damaged (%s); moved it to \"%s\" and %s\n", path_.c_str(), why.c_str(),
                 aside.c_str(), outcome.c_str());
    if (startedAs_ == StoreStart::Restored) return;
    const int next = open();
    if (next != SQLITE_OK) {
        startedAs_ = StoreStart::MemoryOnly;
        reportFailure("cannot save to", next);
    }
}

void SqliteSettings::startCopies() {
    if (options_.lastGood == LastGoodCopies::Off || !db_) return;
    lastCopyAt_ = Clock::now() - options_.lastGoodInterval;
    changedAt_ = Clock::now();
#if ATELIER_STORE_THREADS
    if (options_.lastGood == LastGoodCopies::Background) {
        worker_ = {new store::LastGoodWorker(path_, lastGoodPath(), options_.lastGoodInterval, fileLock_),
                   [](store::LastGoodWorker* w) { delete w; }};
        return;
    }
#endif
    copyPending_ = true;  // the start-up is copied on the first request
}

void SqliteSettings::noteCommitted() {
    if (options_.afterCommit) options_.afterCommit();
    if (options_.lastGood == LastGoodCopies::Off) return;
#if ATELIER_STORE_THREADS
    if (worker_) {
        worker_->noteChange();
        return;
    }
#endif
    if (!copyPending_) changedAt_ = Clock::now();
    copyPending_ = true;
}

bool SqliteSettings::saveLastGoodIfDue() {
    if (!copyPending_ || !db_ || worker_) return false;
    if (Clock::now() < store::nextCopyAt(lastCopyAt_, changedAt_, options_.lastGoodInterval)) return false;
    return saveLastGood();
}

bool SqliteSettings::saveLastGood() {
    if (!db_) return false;
    std::string why;
    {
        std::lock_guard files(fileLock_);
        why = store::writeLastGood(db_, lastGoodPath());
    }
    lastCopyAt_ = Clock::now();
    if (!why.empty()) {
        if (!copyFailing_)
            std::fprintf(stderr, "settings: cannot write the last good copy \"%s\" (%s)\n", lastGoodPath().c_str(),
                         why.c_str());
        copyFailing_ = true;
        return false;
    }
    copyFailing_ = false;
    copyPending_ = false;
    ++copies_;
    return true;
}

uint64_t SqliteSettings::lastGoodCopies() const {
#if ATELIER_STORE_THREADS
    if (worker_) return copies_ + worker_->copiesWritten();
#endif
    return copies_;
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

// Opens the file, checks it and merges its values into memory (keys already in memory win: they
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
    if (fs::is_directory(path_, ec)) {
        error_ = "a folder stands in its place";
        loadSnapshot();
        return SQLITE_CANTOPEN;
    }
    if (std::string shape = store::checkFileShape(path_); !shape.empty()) {
        error_ = shape;
        return SQLITE_CORRUPT;
    }
    int rc = connect(store::sqliteName(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
        rc = SQLITE_READONLY;
        error_ = "the file is read-only";
    }
    if (rc == SQLITE_OK) rc = verify();
    if (rc == SQLITE_OK) rc = configure();
    if (rc == SQLITE_OK) rc = load();
    if (rc != SQLITE_OK) close(isDamage(rc));
    const int primary = rc & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) loadSnapshot();
    return rc;
}

// Damage SQLite would not mention before a read goes wrong: the pages' structure, and our table
// as we wrote it. Other tables are left alone (another part of the game may keep its own).
int SqliteSettings::verify() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            rc = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
            if (rc != SQLITE_OK) {
                error_ = std::string("quick_check: ") + (text ? text : "no answer");
                std::replace(error_.begin(), error_.end(), '\n', ' ');  // one line
            }
        } else {
            rc = fail(rc);
        }
    } else {
        rc = fail(rc);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return rc;

    rc = sqlite3_prepare_v2(db_, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", -1, &st,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    std::string stored;
    bool present = false;
    if ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        present = true;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        stored = text ? text : "";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    if (!present || stored == kStoredSchema) return SQLITE_OK;

    // Our columns under other rules are our table damaged; other columns are another program's.
    std::string columns;
    rc = sqlite3_prepare_v2(db_, "SELECT group_concat(name, ',') FROM pragma_table_info('settings')", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        columns = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (columns == "key,type,value") {
        error_ = "its settings table is not as the game writes it";
        return SQLITE_CORRUPT;
    }
    error_ = "the file holds another program's settings table";
    return SQLITE_ERROR;
}

// A file that cannot be opened for writing (a read-only file or folder, a folder in its place)
// is read from a private copy of it and its log, so the newest values are there even when
// nothing can be saved; failing that, the last good copy's. Once a session.
void SqliteSettings::loadSnapshot() {
    if (snapshotTaken_) return;
    snapshotTaken_ = true;
    std::string error = error_;  // the failure to report is the one that stops saving
    std::error_code ec;
    if (!readCopyOf(path_) && readCopyOf(lastGoodPath())) {
        if (fs::is_regular_file(path_, ec)) error += "; it cannot be read either, so the last good copy's values are used";
        // The file does not hold them: they go to it with the first save that works.
        for (auto& [key, entry] : values_) {
            if (!entry.dirty) ++dirtyCount_;
            entry.dirty = true;
        }
    }
    error_ = error;
}

bool SqliteSettings::readCopyOf(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) return false;
    const std::string scratch = store::makeScratchFolder();
    if (scratch.empty()) return false;
    const std::string copy = scratch + "/settings.db";
    bool copied = fs::copy_file(file, copy, ec);
    if (copied && fs::is_regular_file(file + "-wal", ec)) copied = fs::copy_file(file + "-wal", copy + "-wal", ec);
    bool loaded = false;
    if (copied && store::checkFileShape(copy).empty() &&
        connect(store::sqliteName(copy), SQLITE_OPEN_READWRITE) == SQLITE_OK && verify() == SQLITE_OK) {
        snapshot_ = true;
        loaded = load() == SQLITE_OK;
        snapshot_ = false;
    }
    close();
    fs::remove_all(scratch, ec);
    return loaded;
}

int SqliteSettings::connect(const std::string& name, int flags) {
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    return rc;
}

int SqliteSettings::configure() {
    // FULL: the WAL is synced at every commit, so a set that returned survives a power cut too.
    int rc = exec("PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = exec("PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK) rc = exec(kSchema);
    if (rc == SQLITE_OK) rc = prepare();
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

// Reads every row. A key the game gives a domain gets a value in it: one outside, or of another
// type, is repaired here and marked to be written back (one line lists them); other keys are
// taken as they are.
int SqliteSettings::load() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelect, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        // A copy of a file that never got its table simply holds nothing yet.
        if (snapshot_ && sqlite3_errcode(db_) == SQLITE_ERROR) return SQLITE_OK;
        return fail(rc);
    }
    std::map<std::string, Entry, std::less<>> loaded;
    std::string repairs;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) continue;
        const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        const bool storedBool = typeText && std::string_view(typeText) == "bool";
        const std::optional<int64_t> number = storedNumber(stmt, 2);
        const auto rule = rules_.find(key);
        if (rule == rules_.end()) {
            const int64_t v = std::clamp<int64_t>(number.value_or(0), INT32_MIN, INT32_MAX);
            loaded.emplace(key, Entry{storedBool ? Type::Bool : Type::Int, static_cast<int32_t>(v), false});
            continue;
        }
        const SettingRule& r = *rule->second;
        const int32_t keep = r.repair ? r.repair(number.value_or(0)) : static_cast<int32_t>(number.value_or(0));
        const bool wrong = sqlite3_column_type(stmt, 2) != SQLITE_INTEGER || storedBool != r.isBool || keep != *number;
        loaded.emplace(key, Entry{r.isBool ? Type::Bool : Type::Int, keep, wrong});
        if (wrong && !values_.contains(key)) {
            repairs += (repairs.empty() ? "" : ", ") + key + " " + (storedBool != r.isBool ? (storedBool ? "bool " : "int ") : "") +
                       describe(stmt, 2) + " -> " + std::to_string(keep);
        }
    }
    rc = rc == SQLITE_DONE ? SQLITE_OK : fail(rc);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) return rc;
    for (auto& [key, entry] : loaded) {
        if (!entry.dirty || values_.contains(key)) continue;
        ++dirtyCount_;
    }
    values_.merge(loaded);  // keeps the entries set this session
    if (!repairs.empty())
        std::fprintf(stderr, "settings: \"%s\" held values the game cannot use; repaired: %s\n", path_.c_str(),
                     repairs.c_str());
    return SQLITE_OK;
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
    noteCommitted();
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

// Damage found while the game runs: every value is in memory, so the damaged file (with its
// -wal and -shm) goes aside and a fresh file gets all of them.
void SqliteSettings::recoverFromDamage(int rc) {
    const std::string why = "SQLite error " + std::to_string(rc) + ": " + error_;
    close();
    if (movedAside_) {  // a second damage in one session: the disk is failing, do not churn files
        reportFailure("cannot save to", rc);
        return;
    }
    const std::string aside = store::asideName(path_);
    std::error_code ec;
    {
        std::lock_guard files(fileLock_);
        store::moveAside(path_, aside, ec);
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
