// The album store against real files: photos and their rows, thumbnails, the limit, what a crash
// leaves behind, deleting, saving copies, and the pictures folder of a desktop.
#include "engine/album/album_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/album/png_file.h"
#include "engine/sqlite/sqlite_settings.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using engine::Image;
using engine::photo::AlbumStore;
using engine::photo::AlbumStoreOptions;

namespace {

// A picture whose pixels say which it is.
Image picture(uint8_t shade, int w = 64, int h = 96) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = shade;
        // Green runs with the pixel index and wraps at 251: pixel 250 gets 250, pixel 251 gets 0
        // again. Neighbouring rows of a 64 wide picture therefore differ, and a shifted or swapped
        // row shows when pixels are compared.
        img.rgba[i + 1] = static_cast<uint8_t>(i / 4 % 251);
        img.rgba[i + 2] = 40;
        img.rgba[i + 3] = 255;
    }
    return img;
}

// Asks SQLite directly and not the AlbumStore, so a test sees what the file holds whatever the
// store reports. The result stays -1 when the query cannot be prepared or gives no row, which
// keeps a missing table from passing for an empty one.
int rowCount(const fs::path& store) {
    sqlite3* db = nullptr;
    sqlite3_open(store.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM photos", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // an unfinalized statement. Finalizing a null statement does nothing, so the failed path needs
    // no check.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Googletest builds a new fixture for each test, so every test begins with its own folder and no
// store file. The stores are opened by the tests themselves, which lets one test close and reopen
// the same file.
class AlbumStoreTest : public testing::Test {
protected:
    // Without a thread of its own the store has finished a photo when add() returns, so a test may
    // look at files, rows and stderr straight afterwards.
    AlbumStoreOptions inlineWrites() const { return {.ownThread = false}; }

    // Must stay declared above dir and store: members are initialised in declaration order, and
    // both paths are built from this one.
    test_support::ScratchFolder scratch{"album"};
    const fs::path dir = scratch.path(), store = dir / "settings.db";
};

TEST_F(AlbumStoreTest, APhotoIsAPictureAThumbnailAndARowBesideTheSettings) {
    // Stays open while the album works on the same database file, so the two share it as two users
    // and not one after the other.
    engine::SqliteSettings settings(store.string());
    settings.setInt("coin", 7);
    {
        AlbumStore album(store.string());  // its own thread
        ASSERT_TRUE(album.isOpen());
        EXPECT_EQ(album.folder(), (dir / "album").string());
        EXPECT_TRUE(album.add(picture(10), 2));
        EXPECT_TRUE(album.add(picture(20), 4));
        // Both photos count as soon as add() has accepted them, though the worker may not have
        // written either one yet.
        EXPECT_EQ(album.count(), 2);
        auto photos = album.photos();  // waits for the worker
        ASSERT_EQ(photos.size(), 2u);
        EXPECT_EQ(photos[0].section, 4) << "newest first";
        EXPECT_EQ(photos[1].section, 2);
        EXPECT_GT(photos[0].id, photos[1].id);
        // takenAt is in seconds since the epoch. A minute of slack covers a slow run, while a
        // value in milliseconds or one left at zero would still fail.
        EXPECT_NEAR(static_cast<double>(photos[0].takenAt), static_cast<double>(std::time(nullptr)), 60);

        Image back, thumb;
        std::string error;
        ASSERT_TRUE(engine::photo::readPng(album.photoPath(photos[0].id), back, error)) << error;
        // Shade 20 was added second, so it belongs to photos[0], the newest.
        Image expected = picture(20);
        EXPECT_EQ(back.width, 64);
        EXPECT_EQ(back.rgba, expected.rgba) << "the picture comes back pixel for pixel";
        ASSERT_TRUE(engine::photo::readPng(album.thumbnailPath(photos[0].id), thumb, error)) << error;
        // Plain division is right only while the divisor goes into 64 and 96 evenly; shrink()
        // rounds a partial block up, as the last test here shows with a width of 3.
        EXPECT_EQ(thumb.width, 64 / AlbumStore::kThumbnailDivisor);
        EXPECT_EQ(thumb.height, 96 / AlbumStore::kThumbnailDivisor);
    }
    EXPECT_EQ(settings.getInt("coin"), 7);
    // A fresh object has to read the value from the file, so this covers the stored data and not
    // just what the first object answers.
    engine::SqliteSettings reopened(store.string());
    EXPECT_EQ(reopened.getInt("coin"), 7) << "the settings share the file unharmed";
    EXPECT_EQ(rowCount(store), 2);
}

TEST_F(AlbumStoreTest, PhotosOnTheirWayReachTheDiskWhenTheAlbumCloses) {
    {
        // Default options, so the writes go to the store's own thread. Nothing here waits for it:
        // the end of the block destroys the store, and the destructor has to finish what is
        // queued.
        AlbumStore album(store.string());
        // Larger pictures than elsewhere take longer to write, which makes it likelier that some
        // are still queued when the store closes.
        for (int i = 0; i < 5; ++i) album.add(picture(static_cast<uint8_t>(i), 320, 548), 1);
    }
    AlbumStore again(store.string(), inlineWrites());
    EXPECT_EQ(again.photos().size(), 5u);
}

TEST_F(AlbumStoreTest, TheAlbumHoldsAHundredAndTwentyAndDeletingMakesRoom) {
    AlbumStore album(store.string(), inlineWrites());
    // Tiny 8 by 8 pictures keep this many inline writes quick. ASSERT stops at the first refusal,
    // and the index printed tells how far the album got.
    for (int i = 0; i < engine::Album::kCapacity; ++i) ASSERT_TRUE(album.add(picture(1, 8, 8), 0)) << i;
    EXPECT_TRUE(album.isFull());
    EXPECT_FALSE(album.add(picture(2, 8, 8), 0));
    // The number is spelled out on purpose beside kCapacity: changing the constant alone fails
    // here. It also shows that the refused photo was not stored.
    EXPECT_EQ(album.photos().size(), 120u);
    // photos() lists the newest first, so the last entry is the oldest.
    const int64_t oldest = album.photos().back().id;
    EXPECT_TRUE(album.remove(oldest));
    EXPECT_FALSE(album.remove(oldest)) << "gone already";
    EXPECT_FALSE(fs::exists(album.photoPath(oldest)));
    EXPECT_FALSE(fs::exists(album.thumbnailPath(oldest)));
    EXPECT_FALSE(album.isFull());
    // One removal leaves 119 photos, so exactly one more fits and the album is full again.
    EXPECT_TRUE(album.add(picture(3, 8, 8), 0));
    EXPECT_TRUE(album.isFull());
}

TEST_F(AlbumStoreTest, WhatACrashLeftIsCleanedUpWithOneLine) {
    int64_t kept = 0, rowOnly = 0;
    {
        AlbumStore album(store.string(), inlineWrites());
        album.add(picture(1), 0);
        album.add(picture(2), 0);
        // Newest first: index 1 is the photo added first, index 0 the one added second. Both ids
        // are taken before the store closes, since the second photo is about to lose its picture.
        kept = album.photos()[1].id;
        rowOnly = album.photos()[0].id;
        // The row and the thumbnail stay behind, so the next opening has to drop the row and also
        // delete a thumbnail that no longer belongs to anything.
        fs::remove(album.photoPath(rowOnly));  // a row whose picture is gone
    }
    const fs::path folder = dir / "album";
    std::ofstream(folder / "photo-99.png") << "a picture renamed just before the crash";
    std::ofstream(folder / "photo-99-small.png") << "its thumbnail";
    std::ofstream(folder / "photo-100.png.tmp") << "half a pic";
    std::ofstream(folder / "notes.txt") << "not ours";

    // Capturing has to begin before the store is built, because the cleaning and its message
    // happen while it opens.
    testing::internal::CaptureStderr();
    AlbumStore album(store.string(), inlineWrites());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The numbers do not count files. Four strays go in all, the three written above and the
    // thumbnail of rowOnly, yet the line speaks of two pictures and one row.
    EXPECT_NE(said.find("2 picture(s) without a row, 1 row(s) without a picture"), std::string::npos) << said;

    auto photos = album.photos();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].id, kept);
    EXPECT_FALSE(fs::exists(folder / "photo-99.png"));
    EXPECT_FALSE(fs::exists(folder / "photo-99-small.png"));
    EXPECT_FALSE(fs::exists(folder / "photo-100.png.tmp"));
    EXPECT_FALSE(fs::exists(album.thumbnailPath(rowOnly)));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_EQ(album.count(), 1);
    // If add() fails the expression gives 0, which is not above kept, so a refused photo fails the
    // check as well as a reused id.
    EXPECT_GT(album.add(picture(5), 0) ? album.photos()[0].id : 0, kept) << "ids go on rising";

    // Opens the same folder once more after the cleaning. Silence shows that the first pass left
    // nothing half done and that the unrelated notes.txt is not reported either.
    testing::internal::CaptureStderr();
    AlbumStore clean(store.string(), inlineWrites());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing to clean: nothing said";
}

// The settings file was damaged and moved aside, or deleted: the photos beside it stay the child's.
TEST_F(AlbumStoreTest, AStoreMadeAnewKeepsThePhotosItFinds) {
    {
        AlbumStore album(store.string(), inlineWrites());
        album.add(picture(1), 2);
        album.add(picture(2), 3);
    }
    // SQLite may keep -wal and -shm files beside its database, so all three go and the next store
    // truly starts without rows. fs::remove just returns false for a file that is not there.
    fs::remove(store);
    fs::remove(dir / "settings.db-wal");
    fs::remove(dir / "settings.db-shm");
    // Named like a photo but not a readable PNG. It must not be taken back as a third photo, nor
    // push the next id up to 8.
    std::ofstream(dir / "album" / "photo-7.png") << "not whole";
    testing::internal::CaptureStderr();
    AlbumStore album(store.string(), inlineWrites());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("2 photo(s) found"), std::string::npos) << said;
    auto photos = album.photos();
    ASSERT_EQ(photos.size(), 2u);
    // The sections were 2 and 3, but the rows that held them are gone, so a photo taken back from
    // its file gets the unknown section.
    EXPECT_EQ(photos[0].section, AlbumStore::kUnknownSection);
    EXPECT_GT(photos[0].takenAt, 0);
    EXPECT_FALSE(fs::exists(dir / "album" / "photo-7.png")) << "a broken picture is still cleaned";
    EXPECT_TRUE(album.add(picture(3), 1));
    // The kept photos have ids 1 and 2, so the next is 3; the deleted photo-7.png has no say in
    // it.
    EXPECT_EQ(album.photos()[0].id, 3) << "new ids after the kept ones";
}

TEST_F(AlbumStoreTest, AFailedWriteLeavesNoTraceAndFreesItsPlace) {
    // A new store gives its first photo id 1, which is why blocking the name photo-1.png.tmp hits
    // the very next add().
    AlbumStore album(store.string(), inlineWrites());
    // The picture's temporary name is taken by a folder: its write fails, whoever runs this.
    fs::create_directories(dir / "album" / "photo-1.png.tmp");
    testing::internal::CaptureStderr();
    album.add(picture(1), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not kept"), std::string::npos) << said;
    // The place was given back after the failure; if it were not, failed writes would slowly fill
    // the album.
    EXPECT_EQ(album.count(), 0);
    EXPECT_TRUE(album.photos().empty());
    // The blocking folder has to go before the emptiness check, or it would itself count as
    // something left behind. fs::remove deletes a folder only when it is empty.
    fs::remove(dir / "album" / "photo-1.png.tmp");
    EXPECT_TRUE(fs::is_empty(dir / "album")) << "its thumbnail went with it";
    EXPECT_EQ(rowCount(store), 0);
}

// A browser mirrors the folder into its own storage when told: only once the photo is whole on
// disk with its row, or wholly gone; never for a photo that was not kept.
TEST_F(AlbumStoreTest, APlatformHearsOfEachPhotoOnceItsFilesAndRowAreDone) {
    // What the disk looked like at the moment of one callback. Copying it then is what proves the
    // order; checking after add() or remove() returned would not.
    struct Seen {
        bool picture, thumbnail;
        int rows;
    };
    std::vector<Seen> seen;
    // The callback needs the album, but the options are handed over before the album exists. The
    // pointer is filled in right after construction, so this works only as long as opening an
    // empty store does not call back.
    AlbumStore* watched = nullptr;
    AlbumStoreOptions options = inlineWrites();
    options.afterChange = [&] {
        // Asks about id 2 whichever photo changed, as that is the one this test adds and removes.
        // The rows are read over a separate connection, so only committed ones are counted.
        seen.push_back({fs::exists(watched->photoPath(2)), fs::exists(watched->thumbnailPath(2)), rowCount(store)});
    };
    AlbumStore album(store.string(), options);
    watched = &album;

    fs::create_directories(dir / "album" / "photo-1.png.tmp");  // the first write fails
    testing::internal::CaptureStderr();
    album.add(picture(1), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(seen.empty()) << "a photo not kept changes nothing to copy";
    fs::remove(dir / "album" / "photo-1.png.tmp");

    // The failed write used up id 1, so this photo gets 2, the id the callback looks for.
    ASSERT_TRUE(album.add(picture(2), 0));  // photo 2
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].picture && seen[0].thumbnail);
    EXPECT_EQ(seen[0].rows, 1);

    ASSERT_TRUE(album.remove(2));
    ASSERT_EQ(seen.size(), 2u);
    // Neither file may be left when the callback comes, so the negation covers both.
    EXPECT_FALSE(seen[1].picture || seen[1].thumbnail);
    EXPECT_EQ(seen[1].rows, 0);
}

TEST_F(AlbumStoreTest, ACopyGoesToThePicturesFolderNeverOverAnotherFile) {
    const fs::path pictures = dir / "Pictures";
    // The test never creates the Pictures folder, so the copies below also show that the store
    // makes it when needed.
    AlbumStore album(store.string(), {.ownThread = false, .exportFolder = pictures.string()});
    ASSERT_TRUE(album.canExport());
    album.add(picture(9), 3);
    const int64_t id = album.photos()[0].id;
    std::string error;
    const std::string first = album.exportCopy(id, error);
    // The same photo again: the first copy must stay as it is, so the second has to find another
    // free name.
    const std::string second = album.exportCopy(id, error);
    ASSERT_FALSE(first.empty()) << error;
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), pictures);
    EXPECT_EQ(fs::file_size(first), fs::file_size(album.photoPath(id)));
    // An id that was never given out yields an empty path and a reason in error, not an exception.
    EXPECT_TRUE(album.exportCopy(id + 50, error).empty());
    EXPECT_NE(error.find("not in the album"), std::string::npos);

    // With no export folder in the options copying is off, and exportCopy() returns an empty path
    // even for a photo that exists.
    AlbumStore noCopies(store.string(), inlineWrites());
    EXPECT_FALSE(noCopies.canExport());
    EXPECT_TRUE(noCopies.exportCopy(id, error).empty());
}

TEST_F(AlbumStoreTest, ThePicturesFolderIsTheUsersOwnElseHome) {
    // Copied into a string at once, since the pointer from getenv need not survive the setenv
    // below. The last line of the test puts the value back for the tests that follow.
    const std::string realHome = getenv("HOME") ? getenv("HOME") : "";
    const fs::path home = dir / "home";
    fs::create_directories(home / ".config");
    // Not the English name, so the right answer can only come from the user-dirs file and not from
    // a guess at "Pictures".
    fs::create_directories(home / "Bilder");
    setenv("HOME", home.c_str(), 1);
    // Either variable, if set on the machine running the test, could lead the lookup away from the
    // home folder made here.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(engine::photo::picturesFolder(), home.string()) << "no user-dirs file";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // picturesFolder() reads it. The desktop entry comes first to show that the right key is
    // picked.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(engine::photo::picturesFolder(), (home / "Bilder").string());
    // Opening truncates the file, so the entry for Bilder is gone and only the missing folder is
    // named.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Gone\"\n";
    EXPECT_EQ(engine::photo::picturesFolder(), home.string()) << "a folder that is not there";
    setenv("HOME", realHome.c_str(), 1);
}

TEST(AlbumFolder, EachStoreFileHasItsOwn) {
    // The name settings.db gets a plain "album"; any other file puts its own stem in front, so
    // store.db and other.db can share a folder without sharing photos. Only the path text counts
    // here, as these files need not exist.
    EXPECT_EQ(engine::photo::albumFolderFor("/home/a/.local/share/tiny-atelier/settings.db"),
              "/home/a/.local/share/tiny-atelier/album");
    EXPECT_EQ(engine::photo::albumFolderFor("/tmp/x/store.db"), "/tmp/x/store-album");
    EXPECT_EQ(engine::photo::albumFolderFor("/tmp/x/other.db"), "/tmp/x/other-album");
}

TEST(PngFile, AThumbnailAveragesEachBlock) {
    Image img;
    img.width = 3;
    img.height = 2;
    // Grey levels by row: 0, 100, 7 above 200, 100, 9. Blocks of 2 by 2 leave the third column as
    // a block of its own, one pixel wide.
    img.rgba = {0, 0, 0, 255, 100, 100, 100, 255, 7, 7, 7, 255, 200, 200, 200, 255, 100, 100, 100, 255, 9, 9, 9, 255};
    Image small = engine::photo::shrink(img, 2);
    // The width is rounded up, 3 / 2 to 2, so the edge column is kept and not cut off.
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 1);
    EXPECT_EQ(small.rgba[0], 100);  // (0 + 100 + 200 + 100) / 4
    EXPECT_EQ(small.rgba[4], 8);    // the partial block at the edge: (7 + 9) / 2
}

}  // namespace
