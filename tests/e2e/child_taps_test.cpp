// The real binary, scripted the way a small child plays: taps, drags, back presses, the game sent
// away and back, anywhere on every screen for a minute and a half. Whatever happens, the game
// never crashes or hangs, says nothing on stderr (a store link held back by --no-links, should the
// random fingers pass the grown-ups' gate, is the one line it may write), and leaves every stored
// number where the game can use it.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

constexpr double kPlaySec = 90;
constexpr long long kCoinCeiling = 9999;
constexpr std::string_view kHeldBackLink = "link not opened (--no-links): https://";

// Screens the game knows, as its refusal of an unknown one lists them.
std::vector<std::string> knownScreens(const std::string& refusal) {
    std::vector<std::string> out;
    const std::string lead = "known scenes: ";
    const size_t at = refusal.find(lead);
    if (at == std::string::npos) return out;
    std::istringstream names(refusal.substr(at + lead.size()));
    std::string name;
    while (std::getline(names, name, ',')) {
        name.erase(0, name.find_first_not_of(" \n"));
        name.erase(name.find_last_not_of(" \n") + 1);
        if (!name.empty()) out.push_back(name);
    }
    return out;
}

std::string childScript(unsigned seed) {
    std::mt19937 r(seed);
    auto x = [&] { return std::uniform_int_distribution<int>(0, 640)(r); };
    auto y = [&] { return std::uniform_int_distribution<int>(0, 1096)(r); };
    auto pause = [&] { return std::uniform_real_distribution<double>(0.05, 0.6)(r); };
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(3);
    for (double t = 0.5; t < kPlaySec;) {
        const int what = std::uniform_int_distribution<int>(0, 99)(r);
        if (what < 55) {
            s << t << " tap " << x() << ' ' << y() << '\n';
        } else if (what < 90) {
            const double sec = std::uniform_real_distribution<double>(0.1, 1.0)(r);
            s << t << " drag " << x() << ' ' << y() << ' ' << x() << ' ' << y() << ' ' << sec << '\n';
            t += sec + 0.1;
        } else if (what < 94) {
            s << t << " back\n";
        } else if (what < 96) {
            s << t << " background\n";
            t += 0.5;
            s << t << " foreground\n";
        } else {
            s << t << " report video_watched\n";
        }
        t += pause();
    }
    return s.str();
}

class ChildTapsE2E : public e2e::GameRun {};

TEST_F(ChildTapsE2E, EveryScreenSurvivesRandomFingers) {
    ASSERT_EQ(play("", 0, {"--start", "Nope"}), 2);
    const std::vector<std::string> screens = knownScreens(errors());
    ASSERT_GE(screens.size(), 15u) << errors();

    unsigned seed = 1;
    for (const std::string& screen : screens) {
        for (int round = 0; round < 2; ++round, ++seed) {
            SCOPED_TRACE(screen + ", seed " + std::to_string(seed));
            e2e::fs::remove_all(dir);
            e2e::fs::create_directories(dir);
            // The game leaves by itself only through the exit dialog's yes, with status 0.
            ASSERT_EQ(play(childScript(seed), kPlaySec + 2, {"--start", screen, "--no-links"}), 0);

            std::istringstream lines(errors());
            for (std::string line; std::getline(lines, line);)
                EXPECT_EQ(line.rfind(kHeldBackLink, 0), 0u) << "on stderr: " << line;

            for (const auto& [key, value] : store()) {
                EXPECT_GE(value, 0) << key;
                if (key == "coin" || key == "COINS") {
                    EXPECT_LE(value, kCoinCeiling) << key;
                }
            }
        }
    }
}

}  // namespace
