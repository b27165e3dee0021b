/*
 * An empty reason string means success throughout: once a step sets one, the later steps are
 * skipped and the temporary file is deleted, which leaves the previous copy untouched. The
 * overload taking a path only opens a connection of its own and hands it to the one taking a
 * connection, which does the copying. The pacing rule for copies is plain arithmetic and touches
 * no file.
 */
#include "engine/sqlite/last_good.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/sqlite/store_files.h"

namespace fs = std::filesystem;

namespace engine::store {
namespace {

// Starts from a failure text, so a check that cannot be prepared or gives no row counts as failed;
// only the answer "ok" becomes the empty string.
std::string quickCheck(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    std::string result = "cannot check it";
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        result = text ? text : "";
    }
    sqlite3_finalize(st);
    return result == "ok" ? "" : result;
}

}  // namespace

std::string writeLastGood(sqlite3* source, const std::string& copyPath) {
    const std::string tmp = copyPath + ".tmp";
    std::error_code ec;
    fs::remove(tmp, ec);
    removeJournals(tmp);  // a copy killed half way leaves its own journal behind
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(sqliteName(tmp).c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string why;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
        if (backup) {
            // -1 copies all pages in one step, so success is SQLITE_DONE here and not SQLITE_OK.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE) why = sqlite3_errstr(rc);
        } else {
            why = sqlite3_errmsg(dest);
        }
    } else {
        why = sqlite3_errstr(rc);
    }
    if (why.empty()) why = quickCheck(dest);
    sqlite3_close(dest);
    if (why.empty() && !syncFile(tmp)) why = "cannot sync it";
    if (why.empty()) {
        fs::rename(tmp, copyPath, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        fs::remove(tmp, ec);
        removeJournals(tmp);
        return why;
    }
    syncFolderOf(copyPath);
    return "";
}

std::string writeLastGood(const std::string& storePath, const std::string& copyPath) {
    sqlite3* source = nullptr;
    // Never creates the store: a store moved away meanwhile is simply not copied.
    int rc = sqlite3_open_v2(sqliteName(storePath).c_str(), &source, SQLITE_OPEN_READWRITE, nullptr);
    std::string why = rc == SQLITE_OK ? "" : sqlite3_errstr(rc);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(source, 1000);
        why = writeLastGood(source, copyPath);
    }
    sqlite3_close(source);
    return why;
}

Clock::time_point nextCopyAt(Clock::time_point lastCopy, Clock::time_point changedAt, Clock::duration interval) {
    // With a 60 s interval and a copy at 100 s, a change at 130 s waits until 160 s, while one at
    // 200 s is due at once.
    return std::max(changedAt, lastCopy + interval);
}

}  // namespace engine::store
