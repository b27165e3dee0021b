// The real binary and its store: a store the game wrote survives being overwritten, the video's
// reward is one commit, screens that are only ever pushed start over the activity they return
// to, and the kill test's short run.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

namespace fs = std::filesystem;

class StoreE2E : public e2e::GameRun {
protected:
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (auto& t : scenes()) names.push_back(t.what);
        return names;
    }
};

TEST_F(StoreE2E, AStoreTheGameWroteComesBackWithItsCoinsAfterBeingOverwrittenWithGarbage) {
    ASSERT_EQ(play("1.0 tap 520 128\n", 3.0, {"--start", "Scene_DailyBonus"}), 0);  // collect: 100 coins
    ASSERT_EQ(store()["coin"], 100);
    ASSERT_TRUE(fs::exists(dir / "store.db.last-good")) << "a clean exit leaves a copy";
    std::ofstream(dir / "store.db", std::ios::trunc) << std::string(9000, 'x');

    ASSERT_EQ(play("", 0.5, {"--start", "Scene_Splash"}), 0);
    EXPECT_EQ(store()["coin"], 100);
    EXPECT_EQ(store()["DAY"], 1);
    int aside = 0;  // the file itself, its journals beside it
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        aside += name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm");
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(StoreE2E, TheRewardedVideoStartsOverAnActivityAndItsFlagAndCoinsAreOneCommit) {
    ASSERT_EQ(play("0.3 report video_watched\n2.0 back\n", 4.0, {"--start", "Reward_Video"}), 0);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Scene_Hairs", "Reward_Video", "Scene_Hairs", "Scene_Home"}))
        << "the video pops back to the activity, whose back key answers";
    std::vector<std::string> sets;
    for (auto& t : trace())
        if (t.kind == "set" || t.kind == "group") sets.push_back(t.kind + " " + t.what);
    ASSERT_GE(sets.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sets.begin(), sets.begin() + 3),
              (std::vector<std::string>{"set Video_Watched", "set COINS", "group 2"}));
    EXPECT_EQ(store()["coin"], 100) << "folded into the wallet back in the activity";
}

TEST_F(StoreE2E, TheMiniGameMenuStartsOverAnActivityAndClosesBackToIt) {
    ASSERT_EQ(play("3.0 tap 520 948\n", 5.0, {"--start", "miniSelection"}), 0);  // the close button
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Scene_Hairs", "miniSelection", "Scene_Hairs"}));
}

// Kills the real game at random moments of play that moves coins: nothing lost, doubled or split.
TEST_F(StoreE2E, KilledAtRandomMomentsTheStoreLosesDoublesAndSplitsNothing) {
    const std::string command = std::string("python3 ") + ATELIER_SOURCE_DIR + "/tools/kill-test --count 40 --seed 3 --jobs 2 --binary " +
                                ATELIER_BINARY + " > " + (dir / "kill.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "kill.txt");
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(said.find("lost 0, doubled 0, split 0, other 0"), std::string::npos) << said;
}

}  // namespace
