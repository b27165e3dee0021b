// The browser's store write-back rule: one write-back per commit that changed something, a group
// is one write-back, and sets that change nothing ask for none.
#include "engine/web/writeback_settings.h"

#include <gtest/gtest.h>

#include "engine/headless/recording.h"

using engine::headless::MemorySettings;
using engine::SettingsGroup;
using engine::web::WritebackSettings;

namespace {

// Wraps an in-memory store in the write-back layer and counts the callbacks, so the tests can set
// a sequence of sets and groups against that count. The memory member comes before settings
// because members are built in declaration order and settings is built over it. The callback
// captures this, so a Store must stay where it was constructed; the tests keep theirs as locals.
struct Store {
    MemorySettings memory;
    int writeBacks = 0;
    WritebackSettings settings{memory, [this] { ++writeBacks; }};
};

TEST(WritebackSettings, EachChangingSetOutsideAGroupIsOneWriteBackAndReachesTheStore) {
    Store s;
    s.settings.setInt("coin", 100);
    s.settings.setBool("Video_Watched", true);
    EXPECT_EQ(s.writeBacks, 2);
    EXPECT_EQ(s.memory.getInt("coin"), 100);
    EXPECT_TRUE(s.settings.getBool("Video_Watched"));
}

TEST(WritebackSettings, SetsThatChangeNothingAskForNoWriteBack) {
    // The expected number covers prepare and again together: coin set to 5 twice gives 1, 5 and
    // then 6 gives 2. A first 0 or false still gives 1, since a missing key differs from a stored
    // zero.
    struct Case {
        const char* what;
        void (*prepare)(WritebackSettings&);
        void (*again)(WritebackSettings&);
        int expected;
    };
    const Case cases[] = {
        {"same int", [](WritebackSettings& s) { s.setInt("coin", 5); }, [](WritebackSettings& s) { s.setInt("coin", 5); }, 1},
        {"first set of 0", [](WritebackSettings&) {}, [](WritebackSettings& s) { s.setInt("level", 0); }, 1},
        {"first set of false", [](WritebackSettings&) {}, [](WritebackSettings& s) { s.setBool("flag", false); }, 1},
        {"same bool", [](WritebackSettings& s) { s.setBool("flag", true); }, [](WritebackSettings& s) { s.setBool("flag", true); }, 1},
        {"another int", [](WritebackSettings& s) { s.setInt("coin", 5); }, [](WritebackSettings& s) { s.setInt("coin", 6); }, 2},
    };
    for (const Case& c : cases) {
        Store s;
        c.prepare(s.settings);
        c.again(s.settings);
        EXPECT_EQ(s.writeBacks, c.expected) << c.what;
    }
}

TEST(WritebackSettings, AGroupIsOneWriteBackAtItsOutermostCommit) {
    Store s;
    {
        SettingsGroup outer(s.settings);
        s.settings.setInt("coin", 50);
        {
            SettingsGroup inner(s.settings);
            s.settings.setInt("COINS", 0);
            s.settings.setInt("hairs3", 50);
        }
        // The inner group has already ended here, but outer is still open, so its end must not
        // trigger the callback.
        EXPECT_EQ(s.writeBacks, 0) << "nothing is written back inside the group";
    }
    EXPECT_EQ(s.writeBacks, 1);
    {
        SettingsGroup unchanged(s.settings);
        // Coin already holds 50 from the first group, so this set leaves nothing to commit.
        s.settings.setInt("coin", 50);
    }
    EXPECT_EQ(s.writeBacks, 1) << "a group that changed nothing writes nothing back";
    s.settings.commitGroup();  // unbalanced: ignored
    EXPECT_EQ(s.writeBacks, 1);
}

}  // namespace
