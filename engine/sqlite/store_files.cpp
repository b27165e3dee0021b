/*
 * Checks the shape of a SQLite file from its raw bytes, without opening it through SQLite, and
 * does the moves, copies and syncs needed to replace one. The shape check and the whole-file copy
 * return a complaint as text, and an empty string when they have none. asideName only picks a free
 * name; moveAside then does the renaming. No state is kept between calls.
 */
#include "engine/sqlite/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine::store {
namespace {

constexpr size_t kHeaderBytes = 100;
constexpr size_t kWalHeaderBytes = 32;
constexpr uint32_t kWalMagic = 0x377f0682;  // the low bit says the checksums are big-endian
constexpr uint32_t kWalVersion = 3007000;

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t littleEndian32(const unsigned char* p) {
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
}

// Returns the bytes really read: 0 when the file cannot be opened, fewer than N when it is short.
template <size_t N>
size_t readStart(const std::string& path, std::array<unsigned char, N>& out) {
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(out.data()), N);
    return static_cast<size_t>(in.gcount());
}

// A log SQLite would replay: its header's magic, version, page size and checksum agree, and it
// holds at least one frame.
bool hasLiveLog(const std::string& walPath, uint32_t pageSize) {
    std::error_code ec;
    const auto size = fs::file_size(walPath, ec);
    // One frame is a 24-byte header plus a page, so with 4096-byte pages a log under 4152 bytes
    // holds none.
    if (ec || size < kWalHeaderBytes + 24 + pageSize) return false;
    std::array<unsigned char, kWalHeaderBytes> h{};
    if (readStart(walPath, h) != h.size()) return false;
    const uint32_t magic = bigEndian32(&h[0]);
    if ((magic & ~1u) != kWalMagic || bigEndian32(&h[4]) != kWalVersion || bigEndian32(&h[8]) != pageSize) return false;
    const bool big = (magic & 1u) != 0;
    uint32_t s0 = 0, s1 = 0;
    // The running sums cover the first 24 header bytes as three pairs of words. Only these words
    // follow the magic's byte order; the stored sums are always big-endian.
    for (size_t i = 0; i < 24; i += 8) {
        s0 += (big ? bigEndian32(&h[i]) : littleEndian32(&h[i])) + s1;
        s1 += (big ? bigEndian32(&h[i + 4]) : littleEndian32(&h[i + 4])) + s0;
    }
    return s0 == bigEndian32(&h[24]) && s1 == bigEndian32(&h[28]);
}

}  // namespace

// The "./" keeps a relative path such as ":memory:" an ordinary file name for SQLite.
std::string sqliteName(const std::string& path) { return path.empty() || path.front() == '/' ? path : "./" + path; }

std::string checkFileShape(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // A missing or empty file draws no complaint, so an empty result does not prove there is a
    // database.
    if (ec || size == 0) return "";
    std::array<unsigned char, kHeaderBytes> h{};
    if (readStart(path, h) != h.size()) return "the file is " + std::to_string(size) + " bytes, shorter than its header";
    static constexpr char kMagic[] = "SQLite format 3";
    if (!std::equal(kMagic, kMagic + sizeof kMagic, h.begin())) return "";  // not a database: SQLite says so itself
    const uint32_t rawPageSize = (uint32_t{h[16]} << 8) | h[17];
    // The 16-bit field cannot hold 65536, so the format writes 1 for it.
    const uint32_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "its header names no valid page size";
    // With a log to replay, the main file may rightly lag behind its header, so its length proves
    // nothing.
    if (hasLiveLog(path + "-wal", pageSize)) return "";
    if (size % pageSize != 0)
        return "the file ends in the middle of a page (" + std::to_string(size) + " bytes, pages of " +
               std::to_string(pageSize) + ")";
    // The header's page count holds when its "valid for" stamp matches the change counter.
    const uint32_t pages = bigEndian32(&h[28]);
    // Only too few pages count as damage: 16384 bytes at 4096 a page is 4, which fails if the
    // header says 5.
    if (pages > 0 && bigEndian32(&h[92]) == bigEndian32(&h[24]) && size / pageSize < pages)
        return "the file is cut short (" + std::to_string(size / pageSize) + " of " + std::to_string(pages) + " pages)";
    return "";
}

std::string asideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2;; ++n) {
        std::error_code ec;
        // All three names must be free, because a rename would replace a file already there.
        if (!fs::exists(name, ec) && !fs::exists(name + "-wal", ec) && !fs::exists(name + "-shm", ec)) return name;
        name = base + "-" + std::to_string(n);
    }
}

bool moveAside(const std::string& path, const std::string& aside, std::error_code& ec) {
    // The database moves last, so a failure midway leaves it at its own path; side files already
    // moved stay moved.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string from = path + suffix;
        std::error_code absent;
        if (!fs::exists(fs::symlink_status(from, absent))) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) return false;
    }
    return true;
}

// A log left beside a different database could be taken for its own. Files that are absent are no
// error.
void removeJournals(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
}

bool syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A rename survives a power cut only once its folder is synced. This is best effort: failures are
// not reported.
void syncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Readers of `to` see the old file or the complete new one, since the copy is built beside it and
// renamed over it. Only `from` itself is copied, not what its -wal still holds.
std::string copyWhole(const std::string& from, const std::string& to) {
    const std::string tmp = to + ".tmp";
    std::error_code ec;
    fs::remove(tmp, ec);
    if (!fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec)) return ec.message();
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    if (!syncFile(tmp)) {
        fs::remove(tmp, ec);
        return "cannot sync \"" + tmp + "\"";
    }
    fs::rename(tmp, to, ec);
    if (ec) {
        // The message is taken first because the remove below overwrites `ec`.
        const std::string why = ec.message();
        fs::remove(tmp, ec);
        return why;
    }
    syncFolderOf(to);
    return "";
}

std::string makeScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/atelier-store-XXXXXX";
    // mkdtemp fills in the X's in place, so `pattern` becomes the folder's real name; an empty
    // result means failure.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace engine::store
