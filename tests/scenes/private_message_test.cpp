// The host message bridge, against the recording host.
#include "gate_driver.h"
#include "bridge/private_message.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/headless/harness.h"

using engine::headless::Harness;

namespace {

// One row of the table: a message, what is ready when it is sent, and the full list of calls it
// must cause. The list is compared whole, so an extra call or a changed order fails too.
struct MessageCase {
    std::string message;
    std::set<std::string> ready;        // placements the service has ready
    std::vector<std::string> expected;  // host calls, "op arg", in order
};

// Joins operation and argument with a space and keeps the order of the calls, so an availability
// question for the home placement reads "isAdAvailable home".
std::vector<std::string> callsOf(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& c : h.host.calls) out.push_back(c.op + " " + c.arg);
    return out;
}

TEST(PrivateMessage, EachMessageAsksTheHostForItsOwnThing) {
    const std::string details = "url https://play.google.com/store/apps/details?id=";
    // A show message first asks about its own placement and shows it if ready. Otherwise it caches
    // its own and shows the other one without asking about it: showSlot2 with nothing ready still
    // ends in "showAd gameover".
    const MessageCase cases[] = {
        {"rateUs", {}, {"url market://details?id=com.tinyatelier.game"}},
        {"moreGames", {}, {"url https://play.google.com/store/apps/developer?id=Tiny+Atelier+Studio"}},
        {"icon1", {}, {details + "com.tinyatelier.bakery"}},
        {"icon2", {}, {details + "com.tinyatelier.pets"}},
        {"icon3", {}, {details + "com.tinyatelier.cars"}},
        {"icon4", {}, {details + "com.tinyatelier.castle"}},
        {"cacheSlot2", {}, {"cacheAd home"}},
        {"cacheSlot3", {}, {"cacheAd gameover"}},
        {"showSlot2", {"home"}, {"isAdAvailable home", "showAd home"}},
        {"showSlot2", {}, {"isAdAvailable home", "cacheAd home", "showAd gameover"}},
        {"showSlot2", {"gameover"}, {"isAdAvailable home", "cacheAd home", "showAd gameover"}},
        {"showSlot3", {"gameover"}, {"isAdAvailable gameover", "showAd gameover"}},
        {"showSlot3", {"home", "gameover"}, {"isAdAvailable gameover", "showAd gameover"}},
        {"showSlot3", {}, {"isAdAvailable gameover", "cacheAd gameover", "showAd home"}},
    };
    for (const MessageCase& c : cases) {
        // A new harness for each row, so calls and messages from the row before cannot mix in.
        Harness h;
        h.host.readyPlacements = c.ready;
        privateMessage(c.message);
        gate_driver::passGate(h);  // store pages wait for a grown-up; the rest ask for no gate
        EXPECT_EQ(callsOf(h), c.expected) << c.message;
        // Stops here if the count is wrong, because the next line reads the first message and
        // would run past an empty list.
        ASSERT_EQ(h.host.messages.size(), 1u) << c.message;
        EXPECT_EQ(h.host.messages[0].arg, c.message);
    }
}

TEST(PrivateMessage, QuietAndUnknownMessagesAskForNothing) {
    // Besides messages that are meant to be quiet, the list holds near misses: other capitals, a
    // trailing space, numbers outside the known range and the empty string. Matching must be
    // exact.
    const char* quiet[] = {"Vibrate", "promo",      "cacheSlot1", "showSlot1",  "showSlotB", "hideSlotB",
                           "loadSlotB", "showSlotBT", "hideSlotBT", "loadBanners", "",          "RateUs",
                           "rateus",  "rateUs ",    "icon5",      "icon",       "icon0",     "showslot2",
                           "cacheSlot4"};
    Harness h;
    // With both placements ready, a name wrongly taken for a show message would reach the host.
    h.host.readyPlacements = {"home", "gameover"};
    for (const char* m : quiet) {
        privateMessage(m);
        EXPECT_TRUE(h.host.calls.empty()) << "'" << m << "'";
        // Empties the log, so a message that did cause a call is blamed once and does not fail the
        // ones after it.
        h.host.clear();
    }
}

}  // namespace
