#pragma once
// The last good copy of a store: what a damaged store is restored from.
//
// A copy is written with SQLite's online backup API into "<copy>.tmp", checked, synced and then
// renamed over the copy, so the copy on disk is always a whole, sound database. Copies follow a
// change by at most the interval and never come closer together than it.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace engine::store {

using Clock = std::chrono::steady_clock;

// Copies the database open on `source` (its "main") to `copyPath`. Returns "" or why not.
std::string writeLastGood(sqlite3* source, const std::string& copyPath);
// Copies the store file at `storePath`, read through a connection of its own.
std::string writeLastGood(const std::string& storePath, const std::string& copyPath);

// When the next copy may be written for changes waiting since `changedAt`: at once if the last
// copy is an interval old, else an interval after it.
Clock::time_point nextCopyAt(Clock::time_point lastCopy, Clock::time_point changedAt, Clock::duration interval);

// Writes copies off the caller's thread. Builds without threads leave it out and write their
// copies when the platform asks (SqliteSettings::saveLastGoodIfDue).
class LastGoodWorker {
public:
    // `fileLock` is held while a copy is written, so the store's owner can move files safely.
    LastGoodWorker(std::string storePath, std::string copyPath, Clock::duration interval, std::mutex& fileLock);
    ~LastGoodWorker();
    LastGoodWorker(const LastGoodWorker&) = delete;
    LastGoodWorker& operator=(const LastGoodWorker&) = delete;

    // After a commit: cheap, never touches a file.
    void noteChange();
    // Ends the thread (a copy under way finishes); true when a change is still not copied.
    bool stop();
    uint64_t copiesWritten() const { return copies_.load(); }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::atomic<uint64_t> copies_{0};
};

}  // namespace engine::store
