#pragma once
// The files around a store: a look at a database file before SQLite opens it, moving a damaged
// file aside with its journals, whole-file copies that are never half written, private scratch
// folders.
#include <string>
#include <system_error>

namespace engine::store {

// The name SQLite gets for a path: "file:..." would be read as a URI and ":memory:" as no file
// at all, so a relative path is always given as "./path".
std::string sqliteName(const std::string& path);

// SQLite reads a page past the end of a cut file as zeros and says nothing. Returns why the file
// is not a whole database ("" when it looks whole). A valid write-ahead log beside it may hold
// the missing pages, so the size is only judged when there is none.
std::string checkFileShape(const std::string& path);

// `settings.db.damaged-20260101-093000`, with a counter when that name (or its journals) is taken.
std::string asideName(const std::string& path);
// Moves the file and its -wal and -shm to `aside` (journals first, so a new file never picks up
// the old log). False with `ec` set when a move failed.
bool moveAside(const std::string& path, const std::string& aside, std::error_code& ec);
// Removes the file's -wal and -shm (and a rollback -journal).
void removeJournals(const std::string& path);

// Copies `from` to `to` through "<to>.tmp", synced and renamed, so `to` is either the old file or
// the whole new one. Returns "" or why it failed.
std::string copyWhole(const std::string& from, const std::string& to);
// Syncs a file's data, then the folder's entry after a rename.
bool syncFile(const std::string& path);
void syncFolderOf(const std::string& path);

// A new private folder under $TMPDIR (or /tmp); "" when none can be made.
std::string makeScratchFolder();

}  // namespace engine::store
