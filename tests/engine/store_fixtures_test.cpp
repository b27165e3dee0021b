// Damaged stores, one row each, and what the game must make of them: a new store, the file as it
// is, the last good copy in its place, defaults, values repaired, or values kept in memory.
#include <gtest/gtest.h>
#include <pwd.h>

#include <chrono>
#include <thread>

#include "engine/sqlite/last_good.h"
#include "engine/sqlite/sqlite_settings.h"
#include "tests/engine/store_test_files.h"

using namespace store_test;
using engine::SettingRule;
using engine::SqliteSettings;
using engine::SqliteSettingsOptions;
using engine::StoreStart;

namespace {

// Builds SQLite settings stores with known contents, damages them byte by byte or with SQL, and
// checks what SqliteSettings makes of them. The table in fixtures() pairs each way of making a
// store with an Expect; one test walks it, opening every store through openInChild() and comparing
// the Observed result, then usually starts a second time on what the first start left. The later
// tests cover what a table row cannot: the repaired rows themselves, values held in memory, a
// foreign table, and when last good copies are written. Helpers use ASSERT, which only leaves the
// helper, so the table test checks for fatal failures itself.
constexpr int32_t kCoinInStore = 500;
// The three coins differ so that the number read tells its source: 500 the main file, 321 the
// copy, 4321 the log. All lie within 0 to 9999, so no repair changes them.
constexpr int32_t kCoinInCopy = 321;
constexpr int32_t kCoinInLog = 4321;
// Passed as the default to getInt(). It lies outside the coin's domain, so it cannot be mistaken
// for a stored coin.
constexpr int32_t kAbsent = -1;

// A small domain table of the kind the game hands the store.
std::vector<SettingRule> rules() {
    // The hairs3 rule maps instead of clamping: 999 becomes 80 and 9 becomes 0. Its results map to
    // themselves, so a value once repaired is not repaired again at the next start.
    return {SettingRule::clamped("coin", 0, 9999), SettingRule::clamped("DAY", 0, 6),
            SettingRule::boolean("Video_Watched"),
            {"hairs3", false, [](int64_t v) { return v >= 10 ? 80 : 0; }}};
}

// Copies are off here so that opening or closing a store in a row adds no copy beside it; tests of
// the copies switch them on explicitly.
SqliteSettingsOptions options() {
    SqliteSettingsOptions o;
    o.rules = rules();
    o.lastGood = engine::LastGoodCopies::Off;  // the rows set up their copies themselves
    return o;
}

// A store of a few pages as the game leaves it at a clean exit.
void writeStore(const fs::path& path, int32_t coin) {
    // The group is declared after the store and so ends first, while the store is still open. The
    // 400 extra keys make the file long enough for cuts in its second and third pages.
    SqliteSettings s(path.string(), options());
    engine::SettingsGroup g(s);
    s.setInt("coin", coin);
    s.setInt("DAY", 3);
    for (int i = 0; i < 400; ++i) s.setInt("key" + std::to_string(i), i);
}

// The store's newest values only in its write-ahead log, as a killed game leaves them.
void writeKilledStore(const fs::path& path, int32_t firstCoin, int32_t lastCoin) {
    // The first store closes cleanly, so firstCoin is in the main file. The child then sets
    // lastCoin and dies by SIGKILL, which runs no destructors, so nothing folds the log back into
    // the main file.
    writeStore(path, firstCoin);
    const int status = inChild([&] {
        SqliteSettings s(path.string(), options());
        s.setInt("coin", lastCoin);
        killSelf();
    });
    // Both conditions must hold or the rows built on this would test an ordinary store: the child
    // died by a signal, and its log is still there.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(path.string() + "-wal"));
}

// Flips one bit, bit 0 being the lowest, and leaves the file's length alone. An offset past the
// end is a fatal failure and changes nothing.
void flipBit(const fs::path& path, size_t offset, int bit) {
    std::string bytes = readFile(path);
    ASSERT_LT(offset, bytes.size());
    bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << bit));
    writeFile(path, bytes);
}

// Where the stored coin's last byte lies: its row is the key, the type, then the number.
size_t coinValueOffset(const fs::path& path) {
    // The key and type are stored back to back as "coinint", seven bytes, so at + 7 holds 0x01 and
    // at + 8 holds 0xf4. This relies on a two-byte coin such as 500 and on the value being in the
    // main file, not only in a log.
    const std::string bytes = readFile(path);
    const size_t at = bytes.find("coinint");
    return at == std::string::npos ? 0 : at + 8;  // 500 is two bytes: 0x01 0xf4
}

void runSql(const fs::path& path, const char* sql) { ASSERT_TRUE(RawDb(path).exec(sql)) << sql; }

// Swaps the settings table for one with the given value column and a single coin row. The string
// is static so that the returned pointer outlives the call; the next call overwrites it.
const char* kOurSchemaWith(const char* valueColumn) {
    static std::string sql;
    sql = std::string("DROP TABLE settings; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
                      "CHECK (type IN ('int', 'bool')), ") +
          valueColumn + ") WITHOUT ROWID; INSERT INTO settings VALUES ('coin', 'int', 500);";
    // With a TEXT column the number 500 is stored as the text '500', so both the table's
    // definition and its contents differ from a sound store's.
    return sql.c_str();
}

// What the first start must report, and what must be left in the folder afterwards.
struct Expect {
    StoreStart start;
    int32_t coin;            // what the game reads (kAbsent: nothing stored)
    const char* said;        // a word of the one line on stderr, or nullptr for silence
    // Whether a file with ".damaged-" in its name must lie in the folder afterwards. False also
    // demands that there is none.
    bool movedAside = false;
    // The default is -2, one below kAbsent, because -1 is itself a valid expectation: nothing
    // stored. Anything from -1 up counts as set.
    int32_t coinAfter = kAbsent - 1;  // what a second start reads, when it differs from `coin`
};

// One row of the table. make gets the store's path in an emptied folder, after the last good copy
// is written, and may also put files beside the store.
struct Fixture {
    const char* name;
    std::function<void(const fs::path& store)> make;
    // A row that needs a damaged copy leaves this false and writes the copy in make.
    bool lastGood;    // a sound last good copy (coin 321) lies beside the store
    bool asNobody;    // the store is opened by a user who may not write it (read-only rows)
    Expect expect;
};

const fs::path kNoFile;

// Rows only describe their stores; nothing is written until the test calls make. The lambdas
// therefore capture by value, since the locals here are gone by then.
std::vector<Fixture> fixtures() {
    // Returns a maker that keeps the first `keep` bytes of a full store. SQLite's header takes 100
    // bytes and a page is 4096 here, so cut(60) ends within the header and cut(4096 + 1000) within
    // page two.
    auto cut = [](size_t keep) {
        return [keep](const fs::path& p) {
            writeStore(p, kCoinInStore);
            const std::string bytes = readFile(p);
            // A store shorter than the cut would come through whole and the row would test
            // nothing.
            ASSERT_LT(keep, bytes.size());
            writeFile(p, bytes.substr(0, keep));
        };
    };
    auto sound = [](const fs::path& p) { writeStore(p, kCoinInStore); };
    // It lacks the magic string every SQLite file begins with, so it is not a database at all.
    auto garbage = [](const fs::path& p) { writeFile(p, std::string(6000, 'x')); };
    return {
        {"empty file, no copy: a new store, silently", [](const fs::path& p) { writeFile(p, ""); }, false, false,
         {StoreStart::Opened, kAbsent, nullptr}},
        {"empty file beside a last good copy: the copy", [](const fs::path& p) { writeFile(p, ""); }, true, false,
         {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"cut inside its header", cut(60), true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"cut to its first page", cut(4096), true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"cut inside its second page", cut(4096 + 1000), true, false,
         {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"cut inside its third page", cut(2 * 4096 + 400), true, false,
         {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"cut by one byte", [](const fs::path& p) {
             // The cut is taken from the store's real size, which cut() cannot do because it is
             // given a fixed length. Only the last page is incomplete.
             writeStore(p, kCoinInStore);
             const std::string bytes = readFile(p);
             writeFile(p, bytes.substr(0, bytes.size() - 1));
         }, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"cut, and no copy: defaults", cut(4096 + 1000), false, false,
         {StoreStart::Fresh, kAbsent, "new store", true}},
        {"garbage", garbage, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"a text file", [](const fs::path& p) { writeFile(p, "coin=150\nlevel=2\n"); }, true, false,
         {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"garbage, and a garbage copy: defaults", [](const fs::path& p) {
             // Neither file has a SQLite header, so there is nothing to restore and the coin is
             // absent.
             writeFile(p, std::string(6000, 'x'));
             writeFile(p.string() + ".last-good", std::string(5000, 'y'));
         }, false, false, {StoreStart::Fresh, kAbsent, "damaged too", true}},
        {"a flipped bit in the header's magic", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // Byte 3 lies in the 16-byte string at the start of the file that marks it as a
             // SQLite database.
             flipBit(p, 3, 0);
         }, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"a flipped bit in a page's type", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // Offset 4096 is the first byte of page two, which gives the kind of b-tree page. The
             // valid kinds are 2, 5, 10 and 13, all below 32, so setting bit 5 cannot yield
             // another valid one.
             flipBit(p, 4096, 5);
         }, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"a flipped bit making the coin absurd: repaired", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // One before the last byte is the high byte: 0x01 becomes 0x81, and 0x81f4 as a
             // signed 16-bit number is -32268, which the rule clamps to 0. The file's structure
             // stays sound, so the copy is not used.
             flipBit(p, coinValueOffset(p) - 1, 7);  // 0x01f4 becomes negative
         }, true, false, {StoreStart::Opened, 0, "repaired"}},
        // No checksum guards a value: a change inside its domain cannot be told from a real one.
        {"a flipped bit keeping the coin plausible: read as it is", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // The low byte 0xf4 becomes 0xf5, so 500 reads as 501, well within the domain.
             flipBit(p, coinValueOffset(p), 0);
         }, true, false, {StoreStart::Opened, kCoinInStore + 1, nullptr}},
        {"a garbage write-ahead log beside a sound store: ignored", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // Nine bytes are fewer than a write-ahead log's 32-byte header, so SQLite finds no
             // frames in it to apply.
             writeFile(p.string() + "-wal", "not a log");
         }, true, false, {StoreStart::Opened, kCoinInStore, nullptr}},
        {"the newest values only in the log", [](const fs::path& p) { writeKilledStore(p, kCoinInStore, kCoinInLog); },
         true, false, {StoreStart::Opened, kCoinInLog, nullptr}},
        // SQLite cannot tell whose log it is: one of another store's is read as this store's.
        {"another store's write-ahead log beside it", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             const fs::path other = p.parent_path() / "other.db";
             // Both stores are made by the same steps with the same keys, so the log's pages fit
             // this store. Reading 8, neither 500 nor 321, proves the value came from the foreign
             // log.
             writeKilledStore(other, 7, 8);
             fs::copy_file(other.string() + "-wal", p.string() + "-wal");
         }, true, false, {StoreStart::Opened, 8, nullptr}},
        {"cut inside a page, with a garbage log", [cut](const fs::path& p) {
             // cut() returns a maker, which is called at once on this path; the log is added
             // afterwards because making the store comes first.
             cut(4096 + 1000)(p);
             writeFile(p.string() + "-wal", std::string(5000, 'z'));
         }, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"our table with a damaged check", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // Edits the table's definition as stored in the schema, not its rows. The rows of
             // type 'int' then break their own table's check, which now allows 'ixt' instead.
             runSql(p, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = replace(sql, '''int''', '''ixt''') "
                       "WHERE name = 'settings';");
         }, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"our table with text values", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             runSql(p, kOurSchemaWith("value TEXT NOT NULL"));
         }, true, false, {StoreStart::Restored, kCoinInCopy, "restored", true}},
        {"a folder in its place", [](const fs::path& p) { fs::create_directory(p); }, true, false,
         {StoreStart::MemoryOnly, kCoinInCopy, "folder"}},
        {"a text value where the coin belongs", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             runSql(p, "PRAGMA ignore_check_constraints=ON; UPDATE settings SET value = 'lots' WHERE key = 'coin'");
         }, true, false, {StoreStart::Opened, 0, "repaired"}},
        {"a real number where the coin belongs", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // 500.7 has no exact integer form, so SQLite keeps it as a real. The repair drops the
             // fraction, giving 500.
             runSql(p, "UPDATE settings SET value = 500.7 WHERE key = 'coin'");
         }, true, false, {StoreStart::Opened, kCoinInStore, "repaired"}},
        {"the coin stored as a bool", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // Only the type is wrong, so the repair keeps the number 500.
             runSql(p, "UPDATE settings SET type = 'bool' WHERE key = 'coin'");
         }, true, false, {StoreStart::Opened, kCoinInStore, "repaired"}},
        {"absurd values", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // Three kinds of rule are broken at once, yet the row checks the coin alone: -500
             // clamps to 0. The other repairs are checked row by row in
             // RepairsAreWrittenBackOnceWithTheirTypes.
             runSql(p, "UPDATE settings SET value = -500 WHERE key = 'coin';"
                       "UPDATE settings SET value = 99 WHERE key = 'DAY';"
                       "INSERT INTO settings VALUES ('Video_Watched', 'int', 7), ('hairs3', 'int', 999)");
         }, true, false, {StoreStart::Opened, 0, "repaired"}},
        {"a balance past what a counter shows", [](const fs::path& p) {
             writeStore(p, kCoinInStore);
             // The largest int32 clamps to the upper bound, 9999.
             runSql(p, "UPDATE settings SET value = 2147483647 WHERE key = 'coin'");
         }, true, false, {StoreStart::Opened, 9999, "repaired"}},
        {"a read-only file and folder, newest values in the log",
         [](const fs::path& p) { writeKilledStore(p, kCoinInStore, kCoinInLog); }, false, true,
         {StoreStart::MemoryOnly, kCoinInLog, "cannot", false, kCoinInLog}},
        {"a read-only folder with a damaged file: the copy's values", garbage, true, true,
         {StoreStart::MemoryOnly, kCoinInCopy, "last good copy's values", false, kCoinInCopy}},
        {"a sound store", sound, true, false, {StoreStart::Opened, kCoinInStore, nullptr}},
    };
}

// Gives these tests their own suite name on the shared base. Each test gets its own scratch
// folder, with no store in it until the test writes one.
class StoreFixtureTest : public SqliteSettingsTest {};

// What the child reported. If the report is empty, start stays at -1.
struct Observed {
    int start = -1;
    int32_t coin = 0;
    std::vector<std::string> said;
};

// Opens the store in a child (as an unprivileged user when asked) and reports what it saw.
Observed openInChild(const fs::path& store, bool asNobody) {
    // The child cannot return objects to the test, so it sends its findings through this pipe as
    // text.
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    const passwd* nobody = getpwnam("nobody");
    const int status = inChild([&] {
        // The group goes first, because a process that has given up root may no longer change it.
        // Only the child drops its rights, so the test can still clean up. Exit code 77 makes the
        // status check below fail.
        if (asNobody && geteuid() == 0 && (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
            _exit(77);
        // Capturing starts before the store opens and ends after it closes, so lines printed at
        // either point count as said.
        testing::internal::CaptureStderr();
        int start = 0;
        int32_t coin = 0;
        {
            // The inner block closes the store before the child leaves through _exit, which would
            // not run its destructor. A second start then finds a cleanly closed store.
            SqliteSettings s(store.string(), options());
            start = static_cast<int>(s.startedAs());
            coin = s.getInt("coin", kAbsent);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // The first line holds the start and the coin, as in "N 321"; everything after it is the
        // captured stderr.
        const std::string report = std::to_string(start) + " " + std::to_string(coin) + "\n" + said;
        // The parent reads only after the child has ended, so the whole report must fit in the
        // pipe's buffer. A short write gives exit code 1.
        _exit(write(pipeFds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 1);
    });
    ::close(pipeFds[1]);
    std::string text;
    char buf[4096];
    // read() returns 0 only once no write end is open, which is why the parent closes its own
    // before this loop.
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    Observed out;
    std::istringstream in(text);
    in >> out.start >> out.coin;
    std::string line;
    // Takes the rest of the first line, which the extraction of the two numbers left behind;
    // without it the first said line would be empty.
    std::getline(in, line);
    while (std::getline(in, line)) out.said.push_back(line);
    return out;
}

// Takes the write right from the folder as well as its files: in a writable folder the store could
// still be renamed or new files made beside it.
void makeReadOnly(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    // The unprivileged user owns none of this and counts as "others", so it needs to enter the
    // folder and read its files.
    fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    for (const auto& e : fs::directory_iterator(dir)) fs::permissions(e.path(), fs::perms::others_read, fs::perm_options::add);
}

TEST_F(StoreFixtureTest, EveryDamagedStoreGivesItsStatedResult) {
    // Permission bits do not stop root, so as root the read-only rows need another user to run as.
    // Without one the whole test is skipped, not just those rows.
    if (geteuid() == 0 && !getpwnam("nobody")) GTEST_SKIP() << "no unprivileged user for the read-only rows";
    for (const auto& f : fixtures()) {
        SCOPED_TRACE(f.name);
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        // All rows share one folder. A log or copy left by the previous row would be taken for
        // this row's own, and a file moved aside would upset the movedAside check.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        if (f.lastGood) writeStore(store.string() + ".last-good", kCoinInCopy);
        f.make(store);
        // A failed ASSERT inside make only ends make, so the loop has to stop here itself.
        if (testing::Test::HasFatalFailure()) return;
        // Remembered before the store is opened, to compare with the file moved aside. A folder in
        // the store's place has no bytes to read.
        const std::string before = fs::is_regular_file(store) ? readFile(store) : std::string();
        if (f.asNobody) makeReadOnly(dir);

        const Observed got = openInChild(store, f.asNobody);
        EXPECT_EQ(got.start, static_cast<int>(f.expect.start));
        EXPECT_EQ(got.coin, f.expect.coin);
        if (f.expect.said) {
            EXPECT_EQ(got.said.size(), 1u) << testing::PrintToString(got.said);
            // EXPECT lets the test go on after a failure, so an empty list must not be indexed.
            const std::string said = got.said.empty() ? "" : got.said[0];
            EXPECT_NE(said.find(f.expect.said), std::string::npos) << said;
            // The message must also name the store's full path.
            EXPECT_NE(said.find(store.string()), std::string::npos) << said;
        } else {
            EXPECT_TRUE(got.said.empty()) << testing::PrintToString(got.said);
        }
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        const auto aside = asideFiles(dir);
        EXPECT_EQ(!aside.empty(), f.expect.movedAside);
        if (f.expect.movedAside && !aside.empty()) {
            // Moving a damaged file aside must keep its contents byte for byte.
            EXPECT_TRUE(readFile(aside[0]) == before) << "the file kept aside differs";
        }

        // A second start finds what the first left: the restored copy, the repairs written back.
        const int32_t after = f.expect.coinAfter >= kAbsent ? f.expect.coinAfter : f.expect.coin;
        // The second start must be Opened and silent. A start that stayed in memory promises
        // neither, so those rows end here.
        if (!f.asNobody && f.expect.start != StoreStart::MemoryOnly) {
            const Observed again = openInChild(store, false);
            EXPECT_EQ(again.start, static_cast<int>(StoreStart::Opened));
            EXPECT_EQ(again.coin, after);
            EXPECT_TRUE(again.said.empty()) << testing::PrintToString(again.said);
        }
    }
}

// Looks at the stored rows directly, where the table test sees only the coin through the store's
// own reading.
TEST_F(StoreFixtureTest, RepairsAreWrittenBackOnceWithTheirTypes) {
    writeStore(store, kCoinInStore);
    runSql(store, "UPDATE settings SET value = 99 WHERE key = 'DAY';"
                  "INSERT INTO settings VALUES ('Video_Watched', 'int', 7), ('hairs3', 'int', 999), ('host', 'int', -8)");
    {
        testing::internal::CaptureStderr();
        SqliteSettings s(store.string(), options());
        const auto said = lines(testing::internal::GetCapturedStderr());
        // All repairs share a single line, so three bad values do not give three messages.
        ASSERT_EQ(said.size(), 1u);
        for (const char* part : {"DAY 99 -> 6", "Video_Watched int 7 -> 1", "hairs3 999 -> 80"})
            EXPECT_NE(said[0].find(part), std::string::npos) << said[0];
        EXPECT_EQ(said[0].find("host"), std::string::npos) << "a key of no domain is left as it is";
        // DAY, Video_Watched and hairs3. The sound rows and host, which no rule covers, are not
        // rewritten.
        EXPECT_EQ(s.rowsWritten(), 3u);
        EXPECT_TRUE(s.getBool("Video_Watched"));
    }
    // Opened after the store has closed. row() returns the type with the value, so it shows that
    // Video_Watched changed from int to bool as well as from 7 to 1.
    RawDb raw(store);
    EXPECT_EQ(raw.row("DAY"), "int 6");
    EXPECT_EQ(raw.row("Video_Watched"), "bool 1");
    EXPECT_EQ(raw.row("hairs3"), "int 80");
    EXPECT_EQ(raw.row("host"), "int -8");
}

// Values read from the last good copy while the store cannot be opened go to the store, all of
// them, once it can be written.
TEST_F(StoreFixtureTest, TheCopysValuesInMemoryAreSavedWhenTheStoreCanBeWrittenAgain) {
    writeStore(store.string() + ".last-good", kCoinInCopy);
    // A folder under the store's name cannot be opened as a file, which forces the memory-only
    // start.
    fs::create_directory(store);
    testing::internal::CaptureStderr();
    SqliteSettings s(store.string(), options());
    EXPECT_EQ(s.startedAs(), StoreStart::MemoryOnly);
    EXPECT_EQ(s.getInt("coin"), kCoinInCopy);
    fs::remove(store);
    // This write comes after the obstacle is gone and is what brings the values to disk;
    // isPersistent() must hold right after it.
    s.setInt("level", 2);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.isPersistent());
    RawDb raw(store);
    // The test never sets coin or DAY, so finding them here shows that the copy's values were
    // saved along with the new level.
    EXPECT_EQ(raw.row("coin"), "int 321");
    EXPECT_EQ(raw.row("DAY"), "int 3");
    EXPECT_EQ(raw.row("level"), "int 2");
}

// Another table beside ours (a photo album's, say) is no damage and is left alone.
TEST_F(StoreFixtureTest, AnotherTableOfTheGameIsLeftAlone) {
    writeStore(store, kCoinInStore);
    runSql(store, "CREATE TABLE photos(id INTEGER PRIMARY KEY, png BLOB); INSERT INTO photos(png) VALUES (x'89')");
    testing::internal::CaptureStderr();
    {
        SqliteSettings s(store.string(), options());
        EXPECT_EQ(s.startedAs(), StoreStart::Opened);
        EXPECT_EQ(s.getInt("coin"), kCoinInStore);
        // Writing matters as well as reading: the photos row must survive a change to the settings
        // table.
        s.setInt("coin", 7);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(RawDb(store).scalar("SELECT count(*) FROM photos"), 1);
}

// ---------------------------------------------------------------------------------------------
// The last good copy

TEST_F(StoreFixtureTest, AStoreOverwrittenWithGarbageComesBackWithItsCoinsFromTheLastGoodCopy) {
    SqliteSettingsOptions o = options();
    o.lastGood = engine::LastGoodCopies::OnRequest;
    {
        SqliteSettings s(store.string(), o);
        s.setInt("coin", 640);
        // 80 is a value the hairs3 rule leaves alone, so no repair message can join the single
        // line expected below.
        s.setInt("hairs3", 80);
    }  // a clean exit writes the copy
    ASSERT_TRUE(fs::exists(store.string() + ".last-good"));
    // No temporary file may remain beside the finished copy.
    EXPECT_FALSE(fs::exists(store.string() + ".last-good.tmp"));
    writeFile(store, std::string(9000, '\x5a'));
    testing::internal::CaptureStderr();
    SqliteSettings s(store.string(), o);
    const auto said = lines(testing::internal::GetCapturedStderr());
    EXPECT_EQ(s.startedAs(), StoreStart::Restored);
    EXPECT_EQ(s.getInt("coin"), 640);
    EXPECT_EQ(s.getInt("hairs3"), 80);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("restored the last good copy"), std::string::npos) << said[0];
}

// Drives the copies by hand with a 300 ms interval. The two refusals have different causes: first
// nothing has changed, then a change comes too early.
TEST_F(StoreFixtureTest, CopiesOnRequestFollowTheStartUpAndChangesButNeverComeCloserThanTheInterval) {
    SqliteSettingsOptions o = options();
    o.lastGood = engine::LastGoodCopies::OnRequest;
    o.lastGoodInterval = std::chrono::milliseconds(300);
    SqliteSettings s(store.string(), o);
    EXPECT_TRUE(s.saveLastGoodIfDue());  // the start-up
    EXPECT_FALSE(s.saveLastGoodIfDue());  // nothing new
    s.setInt("coin", 12);
    // Holds only while less than 300 ms have passed since the first copy; the 350 ms sleep below
    // then clears the interval.
    EXPECT_FALSE(s.saveLastGoodIfDue());  // too soon after the last copy
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_TRUE(s.saveLastGoodIfDue());
    // Opens the copy as a store of its own, with copies off so that it does not make a copy of the
    // copy.
    EXPECT_EQ(SqliteSettings(store.string() + ".last-good", options()).getInt("coin"), 12);
    EXPECT_EQ(s.lastGoodCopies(), 2u);
}

// Checks the timing rule with made-up clock values and no sleeping. The arguments are the last
// copy, the change and the interval; the result is the later of the change and the last copy plus
// the interval.
TEST(LastGoodPolicy, ACopyFollowsAChangeAtOnceOrAnIntervalAfterTheLastCopy) {
    using engine::store::Clock;
    using engine::store::nextCopyAt;
    const Clock::time_point t0{};
    const auto s = [](int n) { return std::chrono::seconds(n); };
    EXPECT_EQ(nextCopyAt(t0, t0 + s(30), s(10)), t0 + s(30));  // long after the last copy: at once
    EXPECT_EQ(nextCopyAt(t0, t0 + s(3), s(10)), t0 + s(10));   // soon after: an interval after it
    EXPECT_EQ(nextCopyAt(t0, t0 + s(10), s(10)), t0 + s(10));
}

TEST_F(StoreFixtureTest, TheBackgroundCopyHoldsAChangeSoonAfterIt) {
    SqliteSettingsOptions o = options();
    o.lastGood = engine::LastGoodCopies::Background;
    o.lastGoodInterval = std::chrono::milliseconds(100);
    int commits = 0;
    // Counts commits: the single setInt gives one and the group gives one for both its values,
    // hence 2. The counter is declared before the store and so outlives it.
    o.afterCommit = [&commits] { ++commits; };
    SqliteSettings s(store.string(), o);
    s.setInt("coin", 77);
    {
        engine::SettingsGroup g(s);
        s.setInt("coin", 78);
        s.setInt("DAY", 2);
    }
    EXPECT_EQ(commits, 2);
    const fs::path copy = store.string() + ".last-good";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int32_t copied = kAbsent;
    while (std::chrono::steady_clock::now() < deadline) {
        // Opening a missing file with SQLite could create an empty one under the copy's name, so
        // the copy must exist first.
        if (fs::exists(copy)) {
            copied = static_cast<int32_t>(RawDb(copy).scalar("SELECT value FROM settings WHERE key = 'coin'"));
            // An earlier copy may still hold 77, so the loop goes on until 78 appears. The 30
            // seconds only bound a failing run.
            if (copied == 78) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(copied, 78);
}

}  // namespace
