#pragma once
// The real Settings store: one SQLite file, one row per key, every value also held in memory.
//
// File layout (WAL journal):
//   settings(key TEXT PRIMARY KEY, type TEXT 'int' | 'bool', value INTEGER) WITHOUT ROWID
//
// Reads come from memory. A set that changes a value is committed before it returns
// (synchronous=FULL, so it survives a killed process and a power cut); a set that changes nothing
// writes nothing. The store never throws and never resets on a passing error: a damaged file is
// moved aside and replaced by a fresh one; any other failure keeps the values in memory and
// writes them all back on the next set that succeeds. Each event is one line on stderr.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteSettingsOptions {
    // How long a set waits for a file another connection has locked before it gives up for now.
    int busyTimeoutMs = 250;
};

class SqliteSettings final : public Settings {
public:
    // `$XDG_DATA_HOME/tiny-atelier/settings.db`, else `$HOME/.local/share/tiny-atelier/settings.db`.
    static std::string defaultStorePath();

    // Opens (or creates, with its folders) the store at `path` and loads every value.
    explicit SqliteSettings(std::string path = defaultStorePath(), SqliteSettingsOptions options = {});
    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    // A key keeps the type of its last set; read as the other type, a bool is 0 or 1 and an int is
    // true when not 0. A group begun inside a group joins it: the outermost commit writes.
    int32_t getInt(std::string_view key, int32_t fallback = 0) override;
    void setInt(std::string_view key, int32_t value) override;
    bool getBool(std::string_view key, bool fallback = false) override;
    void setBool(std::string_view key, bool value) override;
    void beginGroup() override;
    void commitGroup() override;

    // True while sets reach a healthy, writable file; false while values live in memory only
    // (the next set that changes something tries the file again).
    bool isPersistent() const;
    const std::string& path() const { return path_; }
    // Rows committed to the file by this store so far.
    uint64_t rowsWritten() const { return rowsWritten_; }

private:
    enum class Type : uint8_t { Int, Bool };
    struct Entry {
        Type type;
        int32_t value;
        bool dirty;  // changed in memory, not yet committed
    };

    void set(std::string_view key, Type type, int32_t value);
    void flush();
    // These return an SQLite result code; on failure `error_` holds SQLite's message.
    int open();
    int connect(const std::string& name, int flags);
    void loadSnapshot();
    int configure();
    int prepare();
    int load();
    int commitDirty();
    int step(sqlite3_stmt* stmt);
    int exec(const char* sql);
    int fail(int rc);
    void close(bool keepJournal = false);
    void recoverFromDamage(int rc);
    void reportFailure(const char* what, int rc);

    std::string path_;
    SqliteSettingsOptions options_;
    std::map<std::string, Entry, std::less<>> values_;
    int dirtyCount_ = 0;
    int groupDepth_ = 0;
    uint64_t rowsWritten_ = 0;
    bool readOnly_ = false;    // the file opened read-only
    bool failing_ = false;     // a failure has been reported and not yet overcome
    bool movedAside_ = false;  // a damaged file was moved aside this session
    std::string error_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
