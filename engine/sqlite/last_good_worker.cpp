// The thread that writes last good copies (left out of builds without threads).
#include <condition_variable>
#include <cstdio>
#include <thread>

#include "engine/sqlite/last_good.h"

namespace engine::store {

// The mutex m guards pending, changedAt and stopping, which the caller and the thread share.
// fileLock is the owner's mutex, held by reference, so it must outlive the worker.
struct LastGoodWorker::State {
    State(std::string store, std::string copy, Clock::duration every, std::mutex& lock)
        : storePath(std::move(store)), copyPath(std::move(copy)), interval(every), fileLock(lock) {}
    std::string storePath, copyPath;
    Clock::duration interval;
    std::mutex& fileLock;
    std::mutex m;
    std::condition_variable wake;
    bool pending = true;  // the start-up itself is copied
    Clock::time_point changedAt = Clock::now();
    Clock::time_point lastCopy;
    bool stopping = false;
    bool failing = false;
    std::thread thread;
};

LastGoodWorker::LastGoodWorker(std::string storePath, std::string copyPath, Clock::duration interval,
                               std::mutex& fileLock)
    : state_(std::make_unique<State>(std::move(storePath), std::move(copyPath), interval, fileLock)) {
    State& s = *state_;
    // Backdated by one interval, so the first copy is due as soon as the thread runs.
    s.lastCopy = Clock::now() - interval;
    s.thread = std::thread([this, &s] {
        std::unique_lock lock(s.m);
        while (!s.stopping) {
            if (!s.pending) {
                s.wake.wait(lock);
                continue;
            }
            const auto due = nextCopyAt(s.lastCopy, s.changedAt, s.interval);
            if (Clock::now() < due) {
                s.wake.wait_until(lock, due);
                continue;
            }
            // Cleared before m is released: a change noted during the copy sets it again and gets
            // a later copy, where clearing it afterwards would lose that change.
            s.pending = false;
            lock.unlock();
            std::string why;
            {
                std::lock_guard files(s.fileLock);
                why = writeLastGood(s.storePath, s.copyPath);
            }
            lock.lock();
            // Set after a failure too, or a failing copy would be retried in a tight loop.
            s.lastCopy = Clock::now();
            if (why.empty()) {
                ++copies_;
                s.failing = false;
            } else {
                s.pending = true;  // tried again an interval later
                if (!s.failing)
                    std::fprintf(stderr, "settings: cannot write the last good copy \"%s\" (%s); trying again later\n",
                                 s.copyPath.c_str(), why.c_str());
                s.failing = true;
            }
        }
    });
}

LastGoodWorker::~LastGoodWorker() { stop(); }

void LastGoodWorker::noteChange() {
    {
        std::lock_guard lock(state_->m);
        // Only the first change since the last copy began sets the time, so a steady stream of
        // changes cannot keep pushing the copy back.
        if (!state_->pending) state_->changedAt = Clock::now();
        state_->pending = true;
    }
    state_->wake.notify_one();
}

bool LastGoodWorker::stop() {
    State& s = *state_;
    {
        std::lock_guard lock(s.m);
        s.stopping = true;
    }
    s.wake.notify_one();
    // The joinable check lets the destructor call this again after an explicit stop. Once joined,
    // the thread no longer writes pending, so it is read without the lock.
    if (s.thread.joinable()) s.thread.join();
    return s.pending;
}

}  // namespace engine::store
