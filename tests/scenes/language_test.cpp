// The game in another language: the same screens and names, its words and voices picked from the
// asset root's lang/<code>/ copies, English when the language is not one the game has.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_selection.h"
#include "engine/headless/harness.h"

using namespace engine;
using engine::headless::Harness;
using engine::headless::HarnessOptions;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Language, AGivenLanguagePicksItsWordsAndVoicesAndAnUnknownOneIsEnglish) {
    struct Case {
        const char* asked;
        const char* folder;  // where the selection's words and voice come from
    } cases[] = {
        {"es", "/lang/es/"},    {"de_AT.UTF-8", "/lang/de/"}, {"pt-BR", "/lang/pt/"}, {"fr", "/lang/fr/"},
        {"xx", "/"},            {"en_GB.UTF-8", "/"},          {"C", "/"},            {"", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Harness h(HarnessOptions{.language = c.asked});
        h.run(Scene_Selection::createScene());
        h.step(1.1f);  // the voice asks what to play
        const auto& assets = h.director().services().assets;
        for (std::string name : {"ss_btn_1.png", "ss_btn_6.png", "m_select.mp3"}) {
            auto path = assets.resolve(name);
            ASSERT_TRUE(path) << name;
            EXPECT_TRUE(endsWith(*path, std::string(c.folder) + name)) << *path;
        }
        // A picture without words is the same in every language.
        auto background = assets.resolve("ss_bg.jpg");
        ASSERT_TRUE(background);
        EXPECT_FALSE(background->find("/lang/") != std::string::npos) << *background;
        // The play itself does not change: the screen asks for the same voice by the same name.
        EXPECT_EQ(h.audio.count("effect", "m_select.mp3"), 1);
    }
}

}  // namespace
