/*
 * Keeps photos as PNG files in a folder, with one SQLite row for each, and sends the writing
 * through a worker. The constructor opens the database and settles the folder against the table
 * before the worker exists, so that step takes no lock. From then on add() only hands out an id
 * and posts a job, while photos(), remove() and exportCopy() drain the worker first and so see
 * what was handed over before them. If the database cannot be used, db_ stays null, and adding,
 * listing and removing turn into refusals or empty answers.
 */
#include "engine/album/album_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/album/png_file.h"

namespace engine::photo {

namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;  // the settings store may hold the file for a moment
constexpr std::string_view kPhotoPrefix = "photo-";
constexpr std::string_view kThumbSuffix = "-small.png";
constexpr std::string_view kPhotoSuffix = ".png";
// Must stay the ending writePngAtomically() puts on its temporary files, or cleanUp() no longer
// recognises them.
constexpr std::string_view kTempSuffix = ".tmp";

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// "photo-12.png" -> 12 (thumbnail false); "photo-12-small.png" -> 12 (thumbnail true).
bool parseName(std::string_view name, int64_t& id, bool& thumbnail) {
    if (name.substr(0, kPhotoPrefix.size()) != kPhotoPrefix) return false;
    // A thumbnail's name ends in ".png" too, so the longer ending is tested first; otherwise
    // "12-small" would be read as the digits and refused.
    thumbnail = endsWith(name, kThumbSuffix);
    std::string_view end = thumbnail ? kThumbSuffix : kPhotoSuffix;
    if (!endsWith(name, end)) return false;
    std::string_view digits = name.substr(kPhotoPrefix.size(), name.size() - kPhotoPrefix.size() - end.size());
    // Eighteen digits fit an int64_t whatever they are, so the sum below cannot overflow; nineteen
    // might not.
    if (digits.empty() || digits.size() > 18) return false;
    id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        id = id * 10 + (c - '0');
    }
    return true;
}

}  // namespace

// Each store its own folder: photos without a row in one store are not another store's to clean.
std::string albumFolderFor(const std::string& storePath) {
    const fs::path store(storePath);
    const std::string name = store.filename() == kDefaultStoreName ? "album" : store.stem().string() + "-album";
    return (store.parent_path() / name).string();
}

AlbumStore::AlbumStore(const std::string& storePath, AlbumStoreOptions options) : options_(std::move(options)) {
    folder_ = albumFolderFor(storePath);
    open(storePath);
    // Runs before the first add(), which depends on the kept_ and nextId_ set here.
    if (db_) cleanUp();
    if (options_.ownThread)
        worker_ = std::make_unique<ThreadWorker>();
    else
        worker_ = std::make_unique<InlineWorker>();
}

AlbumStore::~AlbumStore() {
    worker_.reset();  // photos on their way reach the disk and the file before it closes
    if (db_) sqlite3_close(db_);
}

bool AlbumStore::exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) std::fprintf(stderr, "album: %s\n", message ? message : sqlite3_errstr(rc));
    // SQLite allocates the message, so its own free releases it; null, as after a success, is
    // accepted.
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

void AlbumStore::open(const std::string& storePath) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        std::fprintf(stderr, "album: cannot make the folder %s (%s); photos are off\n", folder_.c_str(),
                     ec.message().c_str());
        return;
    }
    if (sqlite3_open_v2(storePath.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "album: cannot open %s (%s); photos are off\n", storePath.c_str(),
                     db_ ? sqlite3_errmsg(db_) : "out of memory");
        // A failed open can still leave a handle that has to be closed; closing null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Set before the first statement, so that the ones below already wait for a locked file
    // instead of failing at once.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The look has to come before CREATE TABLE below, after which an old store and a new one can
    // no longer be told apart.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'photos'", -1, &st,
                           nullptr) == SQLITE_OK)
        tableIsNew_ = sqlite3_step(st) != SQLITE_ROW;
    sqlite3_finalize(st);
    // With a write-ahead log, FULL syncs the log at each commit, so a committed row outlives a
    // power cut.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") ||
        !exec("CREATE TABLE IF NOT EXISTS photos(id INTEGER PRIMARY KEY, section INTEGER NOT NULL, "
              "taken_at INTEGER NOT NULL)")) {
        std::fprintf(stderr, "album: the photo table in %s cannot be used; photos are off\n", storePath.c_str());
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

// A store without a photo table beside whole photos is a store made anew (the old one was damaged
// and moved aside, or deleted): its photos are the child's, not a crash's strays, so they get rows
// again, dated by their files. A picture that does not read whole is left for the clean-up.
void AlbumStore::adoptPictures() {
    std::error_code ec;
    int adopted = 0;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        int64_t id = 0;
        bool thumbnail = false;
        // A thumbnail alone earns no row: the row stands for the full picture.
        if (!parseName(entry.path().filename().string(), id, thumbnail) || thumbnail) continue;
        Image check;
        std::string error;
        if (!readPng(entry.path().string(), check, error)) continue;
        struct stat info {};
        // A file whose time cannot be read is still adopted, dated 0.
        const int64_t written = ::stat(entry.path().c_str(), &info) == 0 ? static_cast<int64_t>(info.st_mtime) : 0;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO photos(id, section, taken_at) VALUES(?, ?, ?)", -1, &st,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, id);
            sqlite3_bind_int(st, 2, kUnknownSection);
            sqlite3_bind_int64(st, 3, written);
            if (sqlite3_step(st) == SQLITE_DONE) ++adopted;
        }
        sqlite3_finalize(st);
    }
    if (adopted) std::fprintf(stderr, "album: the store is new; %d photo(s) found in %s are kept\n", adopted, folder_.c_str());
}

// Compares table and folder both ways. With rows 1, 2, 3 and full pictures 2, 3, 5, picture 5 and
// row 1 go, kept_ becomes 2 and nextId_ becomes 4.
void AlbumStore::cleanUp() {
    // Adoption comes first: without rows, the pictures of a new store would count as strays below
    // and be deleted.
    if (tableIsNew_) adoptPictures();
    std::set<int64_t> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT id FROM photos", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) rows.insert(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);

    std::error_code ec;
    std::set<int64_t> pictures;
    int strayFiles = 0;
    // Removed only after the loop, since a directory iterator need not cope with entries vanishing
    // while it walks.
    std::vector<fs::path> toRemove;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        int64_t id = 0;
        bool thumbnail = false;
        if (endsWith(name, kTempSuffix)) {
            toRemove.push_back(entry.path());  // a picture a crash caught half-written
            ++strayFiles;
        } else if (parseName(name, id, thumbnail)) {
            if (!rows.count(id)) {
                toRemove.push_back(entry.path());
                // Counted by full picture, so a stray pair is reported as one photo.
                if (!thumbnail) ++strayFiles;
            } else if (!thumbnail) {
                pictures.insert(id);
            }
        }
    }
    for (const auto& p : toRemove) fs::remove(p, ec);

    int strayRows = 0;
    for (int64_t id : rows) {
        if (pictures.count(id)) continue;
        sqlite3_stmt* del = nullptr;
        if (sqlite3_prepare_v2(db_, "DELETE FROM photos WHERE id = ?", -1, &del, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(del, 1, id);
            if (sqlite3_step(del) == SQLITE_DONE) ++strayRows;
        }
        sqlite3_finalize(del);
        // The file sweep spared this thumbnail because its row still existed. Removing a file that
        // is not there is no error.
        fs::remove(thumbnailPath(id), ec);
    }
    if (strayFiles || strayRows)
        std::fprintf(stderr, "album: cleaned up after an interrupted photo: %d picture(s) without a row, %d row(s) "
                     "without a picture\n", strayFiles, strayRows);

    kept_ = static_cast<int>(pictures.size());
    // The set is ordered, so its last id is the highest: 2, 3, 9 gives 10. Within a run no id is
    // given twice, but the highest one, once removed, can come back after a restart.
    nextId_ = pictures.empty() ? 1 : *pictures.rbegin() + 1;
}

std::string AlbumStore::photoPath(int64_t id) const {
    return (fs::path(folder_) / (std::string(kPhotoPrefix) + std::to_string(id) + std::string(kPhotoSuffix))).string();
}

std::string AlbumStore::thumbnailPath(int64_t id) const {
    return (fs::path(folder_) / (std::string(kPhotoPrefix) + std::to_string(id) + std::string(kThumbSuffix))).string();
}

// Needs no wait for the worker: a photo counts from add() on, and a failed write is subtracted
// rather than taken out of kept_. Five accepted and one failed gives 4.
int AlbumStore::count() { return kept_ - failedWrites_.load(); }

// True means accepted, not written: a later failure shows only in count(), in the list and on
// stderr. A refused picture uses up no id.
bool AlbumStore::add(Image picture, int32_t section) {
    if (!db_ || picture.empty() || isFull()) return false;
    // Taken here rather than on the worker, so ids follow the order of the calls; a failed write
    // leaves a gap.
    const int64_t id = nextId_++;
    const int64_t takenAt = static_cast<int64_t>(std::time(nullptr));
    ++kept_;
    // One shared buffer, so copying the job does not copy the pixels.
    auto shared = std::make_shared<Image>(std::move(picture));
    worker_->post([this, id, shared, section, takenAt] { write(id, *shared, section, takenAt); });
    return true;
}

// On the worker: the thumbnail, then the picture, then the row; a failure leaves no trace.
void AlbumStore::write(int64_t id, const Image& picture, int32_t section, int64_t takenAt) {
    std::string error;
    bool ok = writePngAtomically(shrink(picture, kThumbnailDivisor), thumbnailPath(id), error) &&
              writePngAtomically(picture, photoPath(id), error);
    if (ok) {
        // Makes the renames durable before the row is committed; otherwise a power cut could keep
        // the row and lose the files.
        syncFolder(folder_);
        // Held for the database work only: encoding and syncing the files must not keep the other
        // thread from the connection.
        std::lock_guard lock(dbMutex_);
        sqlite3_stmt* st = nullptr;
        ok = sqlite3_prepare_v2(db_, "INSERT INTO photos(id, section, taken_at) VALUES(?, ?, ?)", -1, &st,
                                nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int64(st, 1, id);
            sqlite3_bind_int(st, 2, section);
            sqlite3_bind_int64(st, 3, takenAt);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        // Read under the lock and before the finalize, while the message still belongs to this
        // statement.
        if (!ok) error = std::string("cannot record it: ") + sqlite3_errmsg(db_);
        sqlite3_finalize(st);
    }
    if (!ok) {
        std::error_code ec;
        fs::remove(photoPath(id), ec);
        fs::remove(thumbnailPath(id), ec);
        ++failedWrites_;
        std::fprintf(stderr, "album: photo %lld not kept: %s\n", static_cast<long long>(id), error.c_str());
        return;
    }
    // The lock is released by now, so a slow callback does not hold up the connection.
    if (options_.afterChange) options_.afterChange();
}

std::vector<Photo> AlbumStore::photos() {
    std::vector<Photo> list;
    if (!db_) return list;
    // Drain before locking: write() needs dbMutex_ to finish its job, so waiting with the mutex
    // held would never end.
    worker_->drain();
    std::lock_guard lock(dbMutex_);
    sqlite3_stmt* st = nullptr;
    // Ids rise with each photo, so this order puts the newest first.
    if (sqlite3_prepare_v2(db_, "SELECT id, section, taken_at FROM photos ORDER BY id DESC", -1, &st, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            list.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int64(st, 2)});
    sqlite3_finalize(st);
    return list;
}

// The row goes first: a crash before the files go leaves only files, which the next start removes.
bool AlbumStore::remove(int64_t id) {
    if (!db_) return false;
    // A photo still being written has no row yet: the DELETE would miss it and the write would
    // then add it after all.
    worker_->drain();
    bool removed = false;
    {
        std::lock_guard lock(dbMutex_);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "DELETE FROM photos WHERE id = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, id);
            // A DELETE that matches nothing also ends in SQLITE_DONE; only the change count tells
            // an unknown id from a removed one.
            removed = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db_) > 0;
        }
        sqlite3_finalize(st);
    }
    if (!removed) return false;
    std::error_code ec;
    fs::remove(photoPath(id), ec);
    fs::remove(thumbnailPath(id), ec);
    --kept_;
    if (options_.afterChange) options_.afterChange();
    return true;
}

std::string AlbumStore::exportCopy(int64_t id, std::string& error) {
    if (!canExport()) return Album::exportCopy(id, error);
    worker_->drain();
    std::error_code ec;
    if (!fs::exists(photoPath(id), ec)) {
        error = "photo " + std::to_string(id) + " is not in the album";
        return {};
    }
    // A failure here is not reported on the spot; it surfaces as the error of copy_file below.
    fs::create_directories(options_.exportFolder, ec);
    // Never over another file: the first free name.
    fs::path target;
    // For photo 12 the names run "tiny-atelier-photo-12.png", "tiny-atelier-photo-12-1.png" and so
    // on up to "-999". If all are taken, target keeps the last one and the copy fails.
    for (int n = 0; n < 1000; ++n) {
        std::string name = "tiny-atelier-photo-" + std::to_string(id) + (n ? "-" + std::to_string(n) : "") + ".png";
        target = fs::path(options_.exportFolder) / name;
        if (!fs::exists(target, ec)) break;
    }
    // With no overwrite option, a file that appeared since the check makes this an error instead
    // of being replaced.
    fs::copy_file(photoPath(id), target, fs::copy_options::none, ec);
    if (ec) {
        error = "cannot copy it to " + target.string() + ": " + ec.message();
        return {};
    }
    return target.string();
}

// The XDG pictures folder: $XDG_PICTURES_DIR, else the user-dirs file's entry, else home.
std::string picturesFolder() {
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv && *homeEnv ? homeEnv : ".";
    auto usable = [](const std::string& dir) {
        std::error_code ec;
        return !dir.empty() && fs::is_directory(dir, ec);
    };
    // The variable counts only if it names an existing folder; otherwise the search goes on.
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && usable(env)) return env;
    const char* configEnv = std::getenv("XDG_CONFIG_HOME");
    fs::path config = configEnv && *configEnv ? fs::path(configEnv) : fs::path(home) / ".config";
    std::ifstream dirs(config / "user-dirs.dirs");
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    // A missing file ends the loop at once, which leaves home as the answer.
    while (std::getline(dirs, line)) {
        if (line.rfind(kKey, 0) != 0) continue;
        std::string value = line.substr(kKey.size());
        // Quotes go first, so that $HOME stands at the front for the next step: "$HOME/Pictures"
        // with home /home/u becomes /home/u/Pictures.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // A pictures folder that is home itself means "none" in that file.
        if (usable(value) && fs::path(value) != fs::path(home)) return value;
    }
    return home;
}

}  // namespace engine::photo
