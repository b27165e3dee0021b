#pragma once
// Where the album's slow work runs: a thread of its own on a desktop, or at once on the caller's
// thread where there are no threads (and in tests that want each step done when it returns).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::photo {

class Worker {
public:
    virtual ~Worker() = default;
    virtual void post(std::function<void()> job) = 0;
    // Returns once every job posted so far has run.
    virtual void drain() = 0;
};

class InlineWorker final : public Worker {
public:
    void post(std::function<void()> job) override { job(); }
    void drain() override {}
};

// One thread, jobs in the order posted. The destructor runs what is still queued, then stops.
class ThreadWorker final : public Worker {
public:
    ThreadWorker();
    ~ThreadWorker() override;
    void post(std::function<void()> job) override;
    void drain() override;

private:
    void loop();
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::photo
