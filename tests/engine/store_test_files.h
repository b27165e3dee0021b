#pragma once
// Helpers of the store tests: files, child processes and a second connection to a store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace store_test {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Files in `dir` other than the store and its journals: the ones moved aside.
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Runs `body` in a child process and `meanwhile` here; returns the child's wait status.
int inChild(const std::function<void()>& body, const std::function<void()>& meanwhile = {}) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    if (meanwhile) meanwhile();
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

[[noreturn]] void killSelf() {
    kill(getpid(), SIGKILL);
    for (;;) pause();
}

// A second connection to the same file, as another process sharing the store would hold.
class RawDb {
public:
    explicit RawDb(const fs::path& p) { sqlite3_open(p.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    int64_t scalar(const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        const int64_t out = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return out;
    }
    // The stored row of `key` as "type value", or nothing.
    std::optional<std::string> row(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT type || ' ' || value FROM settings WHERE key = ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> out;
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteSettingsTest : public testing::Test {
protected:
    test_support::ScratchFolder scratch{"settings"};  // a test may leave it read-only
    const fs::path dir = scratch.path(), store = dir / "settings.db";
};

}  // namespace store_test
