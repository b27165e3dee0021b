#pragma once
// The real Album: each photo is a PNG in an `album` folder beside the settings store, with a
// thumbnail made when it is taken, and one row in the store's own SQLite file:
//
//   photos(id INTEGER PRIMARY KEY, section INTEGER, taken_at INTEGER)
//
// A photo is written crash-safe, on the worker: thumbnail and picture each to a temporary name,
// flushed, renamed, and only then is the row committed. So a photo is in the album exactly when
// its row is; opening the album cleans up what a crash left between the two (a picture without a
// row, a row without a picture, a temporary file), with one line on stderr. A store made anew (no
// photo table yet) takes the whole pictures it finds as its own instead.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/album/worker.h"
#include "engine/services/album.h"

struct sqlite3;

namespace engine::photo {

struct AlbumStoreOptions {
    bool ownThread = true;       // false: each photo is written before add() returns
    std::string exportFolder{};  // where saved copies go; empty: saving copies is not offered
    // Runs once a photo's files and row are in place (on the worker) or gone: a platform that
    // mirrors the folder elsewhere copies it then.
    std::function<void()> afterChange{};
};

class AlbumStore final : public Album {
public:
    static constexpr int kThumbnailDivisor = 4;  // a thumbnail is a quarter of the photo's width
    static constexpr int32_t kUnknownSection = -1;  // a photo found again, without its row

    AlbumStore(const std::string& storePath, AlbumStoreOptions options = {});
    ~AlbumStore() override;  // photos still on their way are finished first
    AlbumStore(const AlbumStore&) = delete;
    AlbumStore& operator=(const AlbumStore&) = delete;

    int count() override;
    bool add(Image picture, int32_t section) override;
    std::vector<Photo> photos() override;
    bool remove(int64_t id) override;
    std::string photoPath(int64_t id) const override;
    std::string thumbnailPath(int64_t id) const override;
    bool canExport() const override { return !options_.exportFolder.empty(); }
    std::string exportCopy(int64_t id, std::string& error) override;

    const std::string& folder() const { return folder_; }
    bool isOpen() const { return db_ != nullptr; }
    void waitForWrites() { worker_->drain(); }

private:
    void open(const std::string& storePath);
    void cleanUp();
    void adoptPictures();
    void write(int64_t id, const Image& picture, int32_t section, int64_t takenAt);
    bool exec(const char* sql);

    AlbumStoreOptions options_;
    std::string folder_;
    std::mutex dbMutex_;  // the connection is used from the worker and the main thread
    sqlite3* db_ = nullptr;
    bool tableIsNew_ = false;  // the store had no photo table when it was opened
    int64_t nextId_ = 1;
    int kept_ = 0;                   // rows, plus photos handed to the worker
    std::atomic<int> failedWrites_{0};
    std::unique_ptr<Worker> worker_;  // last member: it finishes its jobs before the rest goes
};

// The album folder of a store: `album` beside the player's own "settings.db"; beside any other
// store file (`--store FILE`), FILE's name without its ending and "-album".
inline constexpr std::string_view kDefaultStoreName = "settings.db";
std::string albumFolderFor(const std::string& storePath);

// Where a desktop user keeps pictures: the XDG pictures folder when there is one, else home.
std::string picturesFolder();

}  // namespace engine::photo
