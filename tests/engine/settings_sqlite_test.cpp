// The SQLite settings store against real files: values across reopening, damaged files, files
// that cannot be written for a while, and processes killed around a commit.
#include "engine/sqlite/sqlite_settings.h"

#include "tests/engine/store_test_files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace store_test;
using engine::SqliteSettings;
using engine::SqliteSettingsOptions;

namespace {

// ---------------------------------------------------------------------------------------------
// Values across reopening

struct StoredCase {
    const char* key;
    bool isBool;
    // For a bool row this is 0 or 1 and is turned into a bool with `!= 0`, so one table can drive
    // both kinds of setter.
    int32_t value;
    const char* row;  // what the file holds: "type value"
};

// The ints take in both ends of int32_t, where a narrower or unsigned column type would show. The
// key with a quote and a semicolon would break a statement built by joining strings, so it passes
// only when keys are bound as parameters or escaped.
const StoredCase kStoredCases[] = {
    {"coin", false, 150, "int 150"},
    {"zero", false, 0, "int 0"},
    {"negative", false, -1, "int -1"},
    {"min", false, INT32_MIN, "int -2147483648"},
    {"max", false, INT32_MAX, "int 2147483647"},
    {"Is_Reward_Video", true, 1, "bool 1"},
    {"Video_Watched", true, 0, "bool 0"},
    {"it's'); DROP TABLE settings; --", false, 7, "int 7"},
    {"", false, 3, "int 3"},
};

// The first store is destroyed at the end of the inner block, so the second one can only learn the
// values from the file.
TEST_F(SqliteSettingsTest, ValuesSurviveReopeningWithTheirTypes) {
    testing::internal::CaptureStderr();
    {
        SqliteSettings s(store.string());
        EXPECT_TRUE(s.isPersistent());
        for (const auto& c : kStoredCases) {
            if (c.isBool)
                s.setBool(c.key, c.value != 0);
            else
                s.setInt(c.key, c.value);
        }
    }
    SqliteSettings s(store.string());
    // The capture spans both openings and all the sets, so a complaint from either store fails
    // here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    RawDb raw(store);
    for (const auto& c : kStoredCases) {
        SCOPED_TRACE(c.key);
        // The fallback passed in differs from the expected value, so a missing row cannot pass by
        // luck: `150 ^ 1` asks with 151, `0 ^ 1` with 1, and a stored true is asked for with
        // false.
        if (c.isBool)
            EXPECT_EQ(s.getBool(c.key, c.value == 0), c.value != 0);
        else
            EXPECT_EQ(s.getInt(c.key, c.value ^ 1), c.value);
        // Read over a separate connection, this checks the type kept in the file, which the
        // getters above would not reveal.
        EXPECT_EQ(raw.row(c.key), c.row);
    }
    EXPECT_EQ(s.getInt("never-set", -5), -5);
    EXPECT_TRUE(s.getBool("never-set", true));
}

TEST_F(SqliteSettingsTest, ASetThatChangesNothingWritesNothing) {
    SqliteSettings s(store.string());
    s.setInt("coin", 5);
    s.setBool("Video_Watched", false);  // a default stored for the first time is a change
    EXPECT_EQ(s.rowsWritten(), 2u);
    s.setInt("coin", 5);
    s.setBool("Video_Watched", false);
    {
        // The group commits when `g` leaves the block, and a set inside it that repeats the stored
        // value must not add to the count either.
        engine::SettingsGroup g(s);
        s.setInt("coin", 5);
    }
    EXPECT_EQ(s.rowsWritten(), 2u);
    // A real change after the repeats raises the count from 2 to 3, which shows that the counter
    // was still running and not merely stuck.
    s.setInt("coin", 6);
    EXPECT_EQ(s.rowsWritten(), 3u);
}

TEST_F(SqliteSettingsTest, AGroupIsOneCommitAndItsReadsSeeTheNewValues) {
    SqliteSettings s(store.string());
    // A second connection to the same file sees only committed data, which makes it the witness
    // for when the group lands.
    RawDb raw(store);
    s.beginGroup();
    s.setInt("coin", 40);
    s.setInt("COINS", 0);
    EXPECT_EQ(s.getInt("coin"), 40);
    // The store already answers 40 from the open group while the file has no row at all, so
    // nothing has been committed yet.
    EXPECT_EQ(raw.row("coin"), std::nullopt);
    s.commitGroup();
    EXPECT_EQ(raw.row("coin"), "int 40");
    EXPECT_EQ(raw.row("COINS"), "int 0");
}

// ---------------------------------------------------------------------------------------------
// Where the file lives

TEST_F(SqliteSettingsTest, TheDefaultPathIsInTheUsersDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied before the first setenv, because changing the environment may
    // invalidate the pointers getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    // No store is opened while the path depends on this HOME. Only the path text is compared, so
    // the folder need not exist.
    setenv("HOME", "/home/child", 1);
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(SqliteSettings::defaultStorePath(), (dir / "xdg/tiny-atelier/settings.db").string());
    {
        SqliteSettings s;  // creates the folders
        s.setInt("level", 2);
    }
    EXPECT_TRUE(fs::exists(dir / "xdg/tiny-atelier/settings.db"));

    // The expected path is the same as with the variable unset: a relative value falls back to
    // `.local/share` under HOME.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(SqliteSettings::defaultStorePath(), "/home/child/.local/share/tiny-atelier/settings.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SqliteSettings::defaultStorePath(), "/home/child/.local/share/tiny-atelier/settings.db");

    // The old pointers serve only as a record of whether each variable was set; the text comes
    // from the copies. A variable that was unset is unset again, not left as an empty string.
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

// Read as a URI, this name would ask SQLite for a database in memory, and the 8 would be gone once
// the first store closed. Reading it back and finding a file of that literal name rules this out.
TEST_F(SqliteSettingsTest, AFileNameIsAlwaysAPlainFileNeverAUri) {
    const fs::path cwd = fs::current_path();
    // SQLite recognises a URI only when the name begins with `file:`, so the name has to be passed
    // without a folder in front, and the working directory decides where it lands.
    fs::current_path(dir);
    const std::string name = "file:settings.db?mode=memory";
    { SqliteSettings(name).setInt("coin", 8); }
    EXPECT_EQ(SqliteSettings(name).getInt("coin"), 8);
    EXPECT_TRUE(fs::exists(dir / name));
    fs::current_path(cwd);
}

// ---------------------------------------------------------------------------------------------
// Damaged files

TEST_F(SqliteSettingsTest, ASecondDamagedFileNeverOverwritesTheFirstOneMovedAside) {
    testing::internal::CaptureStderr();
    writeFile(store, "first damaged file");
    { SqliteSettings s(store.string()); }
    // Side files left by the database that replaced the first damaged one do not belong to the
    // text written next. They are removed so that the second opening meets only the damaged file;
    // fs::remove accepts that they may not exist.
    fs::remove(store.string() + "-wal");
    fs::remove(store.string() + "-shm");
    writeFile(store, "second damaged file");
    { SqliteSettings s(store.string()); }
    EXPECT_EQ(lines(testing::internal::GetCapturedStderr()).size(), 2u);

    std::vector<std::string> kept;
    for (const auto& f : asideFiles(dir)) kept.push_back(readFile(f));
    // Sorting makes the comparison independent of the order in which the files are listed and of
    // the names they were given.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SqliteSettingsTest, AFileDamagedWhileTheGameRunsIsReplacedByEveryValueOfTheSession) {
    { SqliteSettings(store.string()).setInt("level", 2); }
    // The short timeout keeps the failing write below from holding up the test. This store reads
    // `level` from the file before anything goes wrong.
    SqliteSettings s(store.string(), SqliteSettingsOptions{.busyTimeoutMs = 20});
    testing::internal::CaptureStderr();
    {
        RawDb other(store);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the next set waits 20 ms and then
        // fails.
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
        s.setInt("coin", 150);  // cannot be saved now: the store lets go of the file
        ASSERT_TRUE(other.exec("ROLLBACK"));
    }
    // The lock is gone and the other connection closed by now, so what the store meets at its next
    // attempt is damage and not a lock.
    writeFile(store, "overwritten by a failing disk");
    // This set makes the store try the file again. It finds the damage, starts a new file and
    // writes what it holds in memory, not just `COINS`.
    s.setInt("COINS", 5);
    const auto said = lines(testing::internal::GetCapturedStderr());
    // An assertion that stops the test, since the next lines index both messages. Their order
    // follows the events: first the lock, then the damage.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("locked"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("damaged"), std::string::npos) << said[1];
    EXPECT_TRUE(s.isPersistent());

    // A fresh store has none of the session's memory, so these values can only come from the
    // replacement file.
    SqliteSettings again(store.string());
    EXPECT_EQ(again.getInt("level"), 2);  // read before the damage, written back after it
    EXPECT_EQ(again.getInt("coin"), 150);
    EXPECT_EQ(again.getInt("COINS"), 5);
}

// ---------------------------------------------------------------------------------------------
// Files that cannot be written for a while

TEST_F(SqliteSettingsTest, ALockedFileKeepsEveryValueInMemoryAndWritesThemWhenFreeAgain) {
    SqliteSettings s(store.string(), SqliteSettingsOptions{.busyTimeoutMs = 20});
    s.setInt("coin", 100);
    RawDb other(store);
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));

    testing::internal::CaptureStderr();
    // This is the first write to fail and accounts for the single message expected below; the
    // later set and the group fail silently.
    s.setInt("coin", 150);
    s.setBool("Is_Reward_Video", true);
    {
        engine::SettingsGroup g(s);
        s.setInt("hairs1", 50);
        s.setInt("COINS", 0);
    }
    const auto said = lines(testing::internal::GetCapturedStderr());
    EXPECT_FALSE(s.isPersistent());
    EXPECT_EQ(s.getInt("coin"), 150);
    EXPECT_TRUE(s.getBool("Is_Reward_Video"));
    EXPECT_EQ(s.getInt("hairs1"), 50);
    // The connection holding the lock still reads the last committed value, 100, while the store
    // answers 150 from memory.
    EXPECT_EQ(other.row("coin"), "int 100");  // nothing reset
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(store.string()), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("locked"), std::string::npos) << said[0];

    ASSERT_TRUE(other.exec("ROLLBACK"));
    testing::internal::CaptureStderr();
    // Setting an unrelated key is what triggers the retry. The four values held back are written
    // along with `level`, as the rows below show.
    s.setInt("level", 3);
    EXPECT_EQ(lines(testing::internal::GetCapturedStderr()).size(), 1u);  // "works again"
    EXPECT_TRUE(s.isPersistent());
    EXPECT_EQ(other.row("coin"), "int 150");
    EXPECT_EQ(other.row("Is_Reward_Video"), "bool 1");
    EXPECT_EQ(other.row("hairs1"), "int 50");
    EXPECT_EQ(other.row("COINS"), "int 0");
    EXPECT_EQ(other.row("level"), "int 3");
}

TEST_F(SqliteSettingsTest, ABrieflyLockedFileIsWaitedFor) {
    // The timeout is far longer than the 100 ms for which the lock is held, so the write should
    // succeed by waiting, even on a slow machine.
    SqliteSettings s(store.string(), SqliteSettingsOptions{.busyTimeoutMs = 5000});
    s.setInt("coin", 1);
    RawDb other(store);
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    // The lock must be released from another thread because setInt blocks this one while it waits.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.exec("COMMIT");
    });
    testing::internal::CaptureStderr();
    s.setInt("coin", 2);
    // Joining first ends the thread's use of `other` before this thread reads through it, and a
    // std::thread destroyed while joinable would terminate the process.
    release.join();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(s.isPersistent());
    EXPECT_EQ(other.row("coin"), "int 2");
}

// Read-only for real: the child drops to an unprivileged user when the tests run as root, since
// permissions do not stop root.
TEST_F(SqliteSettingsTest, AReadOnlyFileIsReadKeptInMemoryAndWrittenOnceWritable) {
    { SqliteSettings(store.string()).setInt("coin", 70); }
    const passwd* nobody = getpwnam("nobody");
    // Only root needs the other user. Anyone else is already stopped by the permissions, so the
    // test goes on without it.
    if (geteuid() == 0 && !nobody) GTEST_SKIP() << "no unprivileged user to drop to";
    // The folder loses write permission too, because SQLite creates its journal or WAL files
    // beside the database.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // One pipe tells the parent that the read-only checks are done, the other tells the child that
    // the permissions are back. Without them the child could retry too early or the checks could
    // run on a writable file.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const int status = inChild([&] {
        // The group is dropped before the user, since a process that has given up root may no
        // longer change its group. Exit code 77 sets this failure apart from a failed check.
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(77);
        testing::internal::CaptureStderr();
        SqliteSettings s(store.string());
        EXPECT_FALSE(s.isPersistent());
        EXPECT_EQ(s.getInt("coin"), 70);  // read even though it cannot be written
        s.setInt("coin", 80);
        s.setBool("Video_Watched", true);
        s.setInt("level", 4);
        EXPECT_EQ(s.getInt("coin"), 80);
        const auto said = lines(testing::internal::GetCapturedStderr());
        // Opening and three sets all meet the same obstacle, yet only one line may be printed.
        EXPECT_EQ(said.size(), 1u);
        if (!said.empty()) {
            EXPECT_NE(said[0].find(store.string()), std::string::npos) << said[0];
        }

        char go = 0;
        EXPECT_EQ(write(toParent[1], "r", 1), 1);
        // The child blocks here until the parent has restored the permissions, so the next set is
        // the first attempt on a writable file.
        EXPECT_EQ(read(toChild[0], &go, 1), 1);
        testing::internal::CaptureStderr();
        // Only `level` is set here, but the 80 and the bool held in memory must go out with it;
        // the reopened store at the end checks all three.
        s.setInt("level", 5);
        EXPECT_TRUE(s.isPersistent());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("works again"), std::string::npos);
    }, [&] {
        ::close(toParent[1]);  // so that a child ending early ends the wait
        // The -1 keeps the clean-up loop from closing the same number twice, when it might already
        // belong to another file.
        toParent[1] = -1;
        char ready = 0;
        if (read(toParent[0], &ready, 1) != 1) return;  // the child ended early
        fs::permissions(dir, fs::perms::all);
        fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::group_write | fs::perms::others_read |
                                   fs::perms::others_write);
        (void)!write(toChild[1], "w", 1);
    });
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        if (fd >= 0) ::close(fd);
    // Tested ahead of the general check so that a failure to change user is reported as such.
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 77) << "could not drop privileges";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SqliteSettings s(store.string());
    EXPECT_EQ(s.getInt("coin"), 80);
    EXPECT_TRUE(s.getBool("Video_Watched"));
    EXPECT_EQ(s.getInt("level"), 5);
}

TEST_F(SqliteSettingsTest, AStoreThatCannotBeOpenedRunsFromMemoryAndSaysSoOnce) {
    writeFile(dir / "a-file", "");
    testing::internal::CaptureStderr();
    // `a-file` is a regular file, so no path below it can be created, not even by root. This makes
    // opening fail without touching permissions.
    SqliteSettings s((dir / "a-file" / "settings.db").string());
    s.setInt("coin", 3);
    s.setInt("coin", 4);
    s.setBool("Video_Watched", true);
    const auto said = lines(testing::internal::GetCapturedStderr());
    EXPECT_FALSE(s.isPersistent());
    EXPECT_EQ(s.getInt("coin"), 4);
    EXPECT_TRUE(s.getBool("Video_Watched"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find((dir / "a-file").string()), std::string::npos) << said[0];
}

// The file is a healthy database whose `settings` table has other columns. That must not count as
// damage: the store runs from memory, moves nothing aside and leaves the table as it was.
TEST_F(SqliteSettingsTest, AnotherProgramsDatabaseIsNeverReset) {
    {
        RawDb other(store);
        ASSERT_TRUE(other.exec("CREATE TABLE settings(name TEXT, data BLOB);"
                               "INSERT INTO settings VALUES ('theirs', x'00ff')"));
    }
    testing::internal::CaptureStderr();
    {
        SqliteSettings s(store.string());
        s.setInt("coin", 5);
        EXPECT_EQ(s.getInt("coin"), 5);
        EXPECT_FALSE(s.isPersistent());
    }
    EXPECT_EQ(lines(testing::internal::GetCapturedStderr()).size(), 1u);
    EXPECT_TRUE(asideFiles(dir).empty());
    RawDb other(store);
    // The first count shows the foreign row intact to the byte, the second that no row was added
    // beside it.
    EXPECT_EQ(other.scalar("SELECT count(*) FROM settings WHERE name = 'theirs' AND data = x'00ff'"), 1);
    EXPECT_EQ(other.scalar("SELECT count(*) FROM settings"), 1);
}

// ---------------------------------------------------------------------------------------------
// Killed processes

TEST_F(SqliteSettingsTest, AKilledProcessKeepsEveryCommittedSetAndNoneOfAnOpenGroup) {
    const struct {
        const char* name;
        // A callback may return, and the child is then killed right after it, or it may kill the
        // process itself to stop in the middle of a group.
        std::function<void(SqliteSettings&)> beforeKill;
        int32_t coin, level;  // what a reopened store reads
    } cases[] = {
        {"a single set", [](SqliteSettings& s) { s.setInt("coin", 42); }, 42, 1},
        {"a committed group",
         [](SqliteSettings& s) {
             // The group commits as the callback returns, which is before the child kills itself.
             engine::SettingsGroup g(s);
             s.setInt("coin", 43);
             s.setInt("level", 5);
         },
         43, 5},
        {"a group killed after its first set",
         [](SqliteSettings& s) {
             // An explicit beginGroup with no commit leaves the 44 pending at the kill, so a
             // reopened store must go back to 10.
             s.beginGroup();
             s.setInt("coin", 44);
             killSelf();
         },
         10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        {
            // The block closes this store before the child is forked, because an SQLite connection
            // must not be carried across a fork.
            SqliteSettings s(store.string());
            s.setInt("coin", 10);
            s.setInt("level", 1);
        }
        const int status = inChild([&] {
            SqliteSettings s(store.string());
            c.beforeKill(s);
            // SIGKILL runs no destructors, so nothing can be saved by an orderly close; what
            // survives was committed earlier.
            killSelf();
        });
        // Without this check, a child that ended in some other way could pass for one that was
        // killed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        SqliteSettings s(store.string());
        EXPECT_EQ(s.getInt("coin"), c.coin);
        EXPECT_EQ(s.getInt("level"), c.level);
    }
}

}  // namespace
