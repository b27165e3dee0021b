#pragma once
// The real Settings store: one SQLite file, one row per key, every value also held in memory.
//
// File layout (WAL journal):
//   settings(key TEXT PRIMARY KEY, type TEXT 'int' | 'bool', value INTEGER) WITHOUT ROWID
//
// Reads come from memory. A set that changes a value is committed before it returns
// (synchronous=FULL, so it survives a killed process and a power cut); a set that changes nothing
// writes nothing. The store never throws and never resets on a passing error.
//
// Opening checks the file (its shape, PRAGMA quick_check, our table as we write it); a file that
// fails is damage: it is moved aside with its -wal and -shm and the last good copy
// ("settings.db.last-good", written after start-up, after changes and at exit) takes its place;
// only when that is damaged too does the store start afresh. An empty file is a new store. Loaded
// values outside the domain the game gives for their key are repaired and written back. A file
// that cannot be written is read through a private copy (its log included) and the values kept
// in memory, written back on the next set that succeeds. Each event is one line on stderr.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace store {
class LastGoodWorker;
}

enum class LastGoodCopies : uint8_t {
    Background,  // a thread of the store writes them (builds with threads)
    OnRequest,   // the platform calls saveLastGoodIfDue() when idle (builds without threads)
    Off,
};

struct SqliteSettingsOptions {
    // How long a set waits for a file another connection has locked before it gives up for now.
    int busyTimeoutMs = 250;
    // The domain of each key the game knows; other keys are loaded as they are.
    std::vector<SettingRule> rules = {};
    LastGoodCopies lastGood = LastGoodCopies::Background;
    // A change is copied at most this long after it, and copies are never closer together.
    std::chrono::milliseconds lastGoodInterval{10000};
    // Runs after each commit that reached the file (a set, a group, a repair), on the thread that
    // set: a platform whose files need writing back (the browser's storage) does it here.
    std::function<void()> afterCommit = {};
};

// How the store came up.
enum class StoreStart : uint8_t {
    Opened,      // a sound file, or a new one
    Restored,    // the file was damaged: the last good copy took its place
    Fresh,       // the file was damaged and there was no sound last good copy: defaults
    MemoryOnly,  // nothing can be saved for now: values read as far as they could be, kept in memory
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
    std::string lastGoodPath() const { return path_ + ".last-good"; }
    StoreStart startedAs() const { return startedAs_; }
    // Rows committed to the file by this store so far.
    uint64_t rowsWritten() const { return rowsWritten_; }

    // OnRequest copies: writes the last good copy when the start-up or a change is not copied yet
    // and the interval since the last copy has passed; true when it wrote one. Cheap otherwise.
    bool saveLastGoodIfDue();
    // Writes the last good copy now, on this thread; true when written.
    bool saveLastGood();
    uint64_t lastGoodCopies() const;

private:
    enum class Type : uint8_t { Int, Bool };
    struct Entry {
        Type type;
        int32_t value;
        bool dirty;  // changed in memory, not yet committed
    };

    using Clock = std::chrono::steady_clock;

    void start();
    void startCopies();
    void noteCommitted();
    void set(std::string_view key, Type type, int32_t value);
    void flush();
    // These return an SQLite result code; on failure `error_` holds SQLite's message.
    int open();
    int connect(const std::string& name, int flags);
    int verify();
    void loadSnapshot();
    bool readCopyOf(const std::string& file);
    int configure();
    int prepare();
    int load();
    void recoverAtStart(int rc);
    int commitDirty();
    int step(sqlite3_stmt* stmt);
    int exec(const char* sql);
    int fail(int rc);
    void close(bool keepJournal = false);
    void recoverFromDamage(int rc);
    void reportFailure(const char* what, int rc);

    std::string path_;
    SqliteSettingsOptions options_;
    std::map<std::string, const SettingRule*, std::less<>> rules_;
    StoreStart startedAs_ = StoreStart::Opened;
    std::map<std::string, Entry, std::less<>> values_;
    int dirtyCount_ = 0;
    int groupDepth_ = 0;
    uint64_t rowsWritten_ = 0;
    bool readOnly_ = false;    // the file opened read-only
    bool snapshot_ = false;    // reading a private copy
    bool snapshotTaken_ = false;
    bool failing_ = false;     // a failure has been reported and not yet overcome
    bool movedAside_ = false;  // a damaged file was moved aside this session
    std::string error_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;

    std::mutex fileLock_;  // held while files are moved or copied
    // A build without threads never makes one, so never needs the worker's code.
    std::unique_ptr<store::LastGoodWorker, void (*)(store::LastGoodWorker*)> worker_{nullptr, nullptr};
    bool copyPending_ = false;  // OnRequest: the start-up or a change not copied yet
    Clock::time_point changedAt_{};
    Clock::time_point lastCopyAt_{};
    uint64_t copies_ = 0;
    bool copyFailing_ = false;
};

}  // namespace engine
