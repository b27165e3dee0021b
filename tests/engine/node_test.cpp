// Node space: transforms, bounding boxes, drawing order, bars.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/asset_index.h"
#include "engine/core/renderer.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "tests/support/scratch_folder.h"

using namespace engine;

namespace {

// Compares each part to within a hundredth of a point, since turned and scaled boxes carry
// rounding errors. The text names the table row that failed.
void expectRect(const Rect& r, Rect want, const char* what) {
    EXPECT_NEAR(r.origin.x, want.origin.x, 0.01) << what;
    EXPECT_NEAR(r.origin.y, want.origin.y, 0.01) << what;
    EXPECT_NEAR(r.size.width, want.size.width, 0.01) << what;
    EXPECT_NEAR(r.size.height, want.size.height, 0.01) << what;
}

TEST(Node, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Point anchor;
        float sx, sy, rotation;
        Rect want;
    };
    // The node is 100 x 50 at (300, 200). Centred, its corner is (300 - 50, 200 - 25) = (250,
    // 175). Scaled by 2 and 0.5 it is 200 x 25 and starts at (200, 187.5). A quarter turn swaps
    // the sides to 50 x 100, starting at (275, 150). A negative scale must still give a positive
    // size, and scale 0 leaves an empty box at the position.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {{250, 175}, {100, 50}}},
        {"corner anchor", {0, 0}, 1, 1, 0, {{300, 200}, {100, 50}}},
        {"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {{200, 187.5f}, {200, 25}}},
        {"flipped by negative scale", {0.5f, 0.5f}, -1, 1, 0, {{250, 175}, {100, 50}}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {{275, 150}, {50, 100}}},
        {"scale 0", {0.5f, 0.5f}, 0, 0, 0, {{300, 200}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // A fresh node without a parent: the box is expressed in the space the position is given
        // in.
        Node n;
        n.setContentSize({100, 50});
        n.setPosition({300, 200});
        n.setAnchorPoint(c.anchor);
        n.setScaleX(c.sx);
        n.setScaleY(c.sy);
        n.setRotation(c.rotation);
        expectRect(n.boundingBox(), c.want, c.what);
    }
}

TEST(Node, PositiveRotationTurnsClockwiseOnScreen) {
    Node n;
    n.setRotation(90);
    Point p = n.nodeToParentTransform().apply({10, 0});  // a point to the right...
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);  // ...ends below (y up)
}

TEST(Node, CanvasPointsConvertThroughNestedTransforms) {
    Node parent;
    parent.setPosition({100, 100});
    parent.setScale(2);
    // The turn and scale of the parent apply to the child's offset as well, so the way back has to
    // undo the steps in the reverse order to arrive at (7, -3) again.
    parent.setRotation(30);
    auto* child = parent.addChild(Node::create());
    child->setPosition({20, 10});
    child->setScale(0.5f);
    Point local{7, -3};
    Point canvas = child->convertToWorldSpace(local);
    Point back = child->convertToNodeSpace(canvas);
    EXPECT_NEAR(back.x, local.x, 1e-3);
    EXPECT_NEAR(back.y, local.y, 1e-3);
}

TEST(Node, ChildrenDrawByZThenInTheOrderAdded) {
    // Writes its mark when drawn, so the shared log spells out the drawing order.
    struct Tagged : Node {
        std::string* log;
        char mark;
        Tagged(std::string* l, char m) : log(l), mark(m) {}
        void draw(Renderer&, const Affine&, uint8_t) override { *log += mark; }
    };
    // Takes draws and drops them, as this test looks at the log alone.
    struct Null : Renderer {
        void drawTexture(const TextureDraw&) override {}
        void fillRect(const Rect&, Color4) override {}
    } r;
    headless::Harness h;
    std::string log;
    auto scene = std::make_unique<Scene>();
    // Added before 'd' at the same z 2, so it must also be drawn before it.
    scene->addChild(std::make_unique<Tagged>(&log, 'c'), 2);
    scene->addChild(std::make_unique<Tagged>(&log, 'a'), -1);
    scene->addChild(std::make_unique<Tagged>(&log, 'd'), 2);
    auto* b = scene->addChild(std::make_unique<Tagged>(&log, 'b'), 9);
    // Sits at the default z and would show up as an extra letter if hidden nodes were drawn.
    scene->addChild(std::make_unique<Tagged>(&log, 'h'))->setVisible(false);
    // Moves 'b' from z 9 to 1 after it was added, so the order must follow the change. With the
    // old value the log would read "acdb".
    b->setLocalZOrder(1);
    h.run(std::move(scene));
    h.director().draw(r);
    EXPECT_EQ(log, "abcd");
}

// A label given a width shrinks its text, drawing and box alike, only when the text is wider.
TEST(Label, TextWiderThanItsMaxWidthIsDrawnShrunkToFit) {
    // Keeps the latest draw and forgets earlier ones, which is enough here because the label is
    // the one thing in the scene that draws.
    struct Last : Renderer {
        TextureDraw draw;
        void drawTexture(const TextureDraw& d) override { draw = d; }
        void fillRect(const Rect&, Color4) override {}
    } r;
    // Text 0.55 of the font size wide a character and 1.2 high, with something to draw.
    struct Text : TextRenderer {
        std::shared_ptr<const Texture> renderText(const TextStyle& style, std::string_view text) override {
            auto t = std::make_shared<Texture>();
            t->size = {0.55f * style.size * static_cast<float>(text.size()), 1.2f * style.size};
            t->trim = {{0, 0}, t->size};
            t->handle = this;
            return t;
        }
    } text;
    headless::Harness h({.text = &text});
    auto scene = std::make_unique<Scene>();
    auto* label = scene->addChild(Label::create("12", "f_font.ttf", 40));
    // The anchor is the middle of the left edge, so shrinking keeps x at 100 and closes in on y
    // 500 from above and below.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({100, 500});
    label->setMaxWidth(110);
    h.run(std::move(scene));
    // The 44 points fit within 110, so nothing shrinks. The box starts at 500 - 24 = 476.
    expectRect(label->boundingBox(), {{100, 476}, {44, 48}}, "narrow text: as it is");

    label->setString("1234567890");  // 220 wide as rendered
    // 110 / 220 is a scale of one half for both axes, so the height falls to 24 and the box starts
    // at 500 - 12 = 488.
    expectRect(label->boundingBox(), {{100, 488}, {110, 24}}, "wide text: half size, left edge kept");
    h.director().draw(r);
    // The shrinking must sit in the transform: the source stays at the full rendered size, so no
    // text is cut off.
    EXPECT_EQ(r.draw.source.size, (Size{220, 48})) << "the whole text";
    // The far corner shows that drawing and box agree: 100 + 220 / 2 = 210 across and 500 + 48 / 2
    // / 2 = 512 up.
    const Point topRight = r.draw.toCanvas.apply({220, 48});
    EXPECT_NEAR(topRight.x, 210, 0.01);
    EXPECT_NEAR(topRight.y, 512, 0.01);

    // Zero means no limit, and lifting the limit must bring the full size back without setting the
    // text again.
    label->setMaxWidth(0);
    expectRect(label->boundingBox(), {{100, 476}, {220, 48}}, "no width: never shrunk");
}

TEST(ProgressBar, GrowsFromTheLeftEdgeWithMidpointAtZero) {
    ProgressBar bar;
    bar.setContentSize({400, 100});
    bar.setMidpoint({0, 0.1f});
    // The change rate picks the axis that follows the percentage. With (1, 0) the width is 30 % of
    // 400 = 120 and the height stays full, so the 0.1 in the midpoint's y has no effect.
    bar.setBarChangeRate({1, 0});
    bar.setPercentage(30);
    expectRect(bar.visibleRect(), {{0, 0}, {120, 100}}, "30 % from the left");
    // Now the height follows: 50 % of 100, kept at the bottom because the midpoint's y is 0.
    bar.setBarChangeRate({0, 1});
    bar.setMidpoint({0.5f, 0});
    bar.setPercentage(50);
    expectRect(bar.visibleRect(), {{0, 0}, {400, 50}}, "50 % from the bottom");
    // Values above 100 are clamped when set, so percentage() reads back 100 and not 140.
    bar.setPercentage(140);
    EXPECT_FLOAT_EQ(bar.percentage(), 100);
}

TEST(Assets, PictureSizesComeFromFileHeaders) {
    // A 3 x 2 PNG header is enough; the reader never decodes pixels.
    test_support::ScratchFolder folder("node_test");
    std::string path = (folder.path() / "tiny.png").string();
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0};
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(png, 1, sizeof png, f);
    std::fclose(f);
    Size s;
    ASSERT_TRUE(readImageSize(path, s));
    EXPECT_EQ(s, (Size{3, 2}));
    // A file that does not exist gives false like an unreadable one.
    EXPECT_FALSE(readImageSize(path + ".none", s));
    AssetLocator locator(folder.path().string());
    EXPECT_EQ(locator.resolve("tiny"), path);  // the ending is found
    EXPECT_FALSE(locator.resolve("nothing.png"));
}

// Binary mode and an explicit length write the bytes exactly as given, which the picture headers
// below need because they contain zero bytes and line-end characters.
void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST(Assets, ALanguagesCopiesComeFirstAndItsCodeIsReadFromALocale) {
    namespace fs = std::filesystem;
    test_support::ScratchFolder folder("node_test");
    const fs::path& root = folder.path();
    fs::create_directories(root / "lang/es/miniGame");
    fs::create_directories(root / "miniGame");
    // words.png and miniGame/go.png exist both in the root and under lang/es, while plain.png has
    // no Spanish copy. This gives one file for each path the lookup can take.
    for (const char* file : {"words.png", "plain.png", "miniGame/go.png", "lang/es/words.png", "lang/es/miniGame/go.png"})
        writeFile((root / file).string(), "x");
    AssetLocator spanish(root.string(), "es");
    EXPECT_EQ(spanish.resolve("words"), (root / "lang/es/words.png").string());
    // A bare file name is found inside a subfolder, and the copy below the language folder wins
    // over the one in the root's own subfolder.
    EXPECT_EQ(spanish.resolve("go.png"), (root / "lang/es/miniGame/go.png").string());
    // Without a copy in the language the common file is used.
    EXPECT_EQ(spanish.resolve("plain.png"), (root / "plain.png").string());
    // A locator without a language must pass over the lang folder, though a file of the same name
    // lies there.
    EXPECT_EQ(AssetLocator(root.string()).resolve("words.png"), (root / "words.png").string());

    // The code is the part before the first "_", "-" or ":", in lower case, and it counts only if
    // the root has a folder for it: "ES-mx" gives "es", while "de" gives nothing because lang/de
    // does not exist. "../es" must not be taken as a path.
    const std::pair<const char*, const char*> asked[] = {
        {"es", "es"}, {"es_ES.UTF-8", "es"}, {"ES-mx", "es"}, {"es:en", "es"}, {"de", ""},
        {"en_US.UTF-8", ""}, {"C", ""}, {"POSIX", ""}, {"", ""}, {"../es", ""}};
    for (auto [locale, code] : asked) EXPECT_EQ(chooseLanguage(root.string(), locale), code) << locale;
}

TEST(Assets, DamagedPictureHeadersGiveNoSize) {
    // The length is passed because the text contains zero bytes; without it the string would end
    // at the first of them, after 8 of the 12 bytes.
    const std::string signature("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each row has a single fault. Rows with zero bytes again pass their lengths, and the JPEG
    // rows end in 20 more bytes, so the fault is met before the data runs out.
    const Case cases[] = {
        {"truncated PNG", signature + "IHDR"},
        {"PNG without its header chunk", signature + "IDAT" + std::string("\0\0\0\3\0\0\0\2", 8)},
        {"PNG of zero width", signature + "IHDR" + std::string("\0\0\0\0\0\0\0\2", 8)},
        {"PNG wider than PNG allows", signature + "IHDR" + std::string("\xff\xff\xff\xff\0\0\0\2", 8)},
        {"JPEG with a segment length below 2", std::string("\xff\xd8\xff\xe0\0\0", 6) + std::string(20, '\0')},
        {"JPEG of zero height", std::string("\xff\xd8\xff\xc0\0\x11\x08\0\0\0\x10", 11) + std::string(20, '\0')},
    };
    test_support::ScratchFolder folder("node_test");
    std::string path = (folder.path() / "damaged.png").string();
    for (const Case& c : cases) {
        // The same path is overwritten for each case, so a result remembered by path would also be
        // put to the test.
        writeFile(path, c.bytes);
        Size s;
        EXPECT_FALSE(readImageSize(path, s)) << c.what;
    }
}

TEST(Assets, HeadlessPicturesTakeTheirTrimFromTheIndexOfTheirOwnRoot) {
    test_support::ScratchFolder folder("node_test");
    const std::string base = folder.path().string();
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 4, 0, 0, 0, 2, 8, 6, 0, 0, 0};
    // Both roots hold a picture of the same name and the same 4 x 2 pixels; what differs is the
    // index beside it.
    for (const char* root : {"a", "b"}) {
        std::filesystem::create_directories(base + "/" + root);
        writeFile(base + "/" + root + "/pic.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    }
    // The row gives the full size 40 x 20, then the stored part's place (1, 2) and its size 4 x 2,
    // which matches the file's own header.
    writeFile(base + "/a/index.tsv", "pic.png\t40\t20\t1\t2\t4\t2\n");
    writeFile(base + "/b/index.tsv", "pic.png\t80\t40\t3\t4\t4\t2\n");
    // Both sources are alive at once, so an index shared between them would give one of the two
    // the wrong size.
    headless::HeaderTextureSource a(base + "/a"), b(base + "/b");
    EXPECT_EQ(a.texture("pic.png")->size, (Size{40, 20}));
    EXPECT_EQ(b.texture("pic.png")->size, (Size{80, 40}));
    // An empty root is the working folder.
    const auto cwd = std::filesystem::current_path();
    // The working folder belongs to the whole process. The size is copied out and the old folder
    // restored before the check, so later tests run where they expect to.
    std::filesystem::current_path(base + "/b");
    headless::HeaderTextureSource here("");
    const Size hereSize = here.texture("pic.png")->size;
    std::filesystem::current_path(cwd);
    EXPECT_EQ(hereSize, (Size{80, 40}));
}

TEST(Assets, IndexRowsThatDoNotFitTheirPictureAreIgnored) {
    test_support::ScratchFolder folder("node_test");
    std::string root = folder.path().string();
    // The first row is valid and the others each break a rule. "outside" reaches from 600 to 700
    // in a picture 640 wide, "negative" starts at -5, "empty" has no area, and "huge" fits within
    // itself but has sizes no picture can have.
    writeFile(root + "/index.tsv",
              "good.png\t640\t1096\t10\t20\t100\t50\n"
              "outside.png\t640\t1096\t600\t20\t100\t50\n"
              "negative.png\t640\t1096\t-5\t20\t100\t50\n"
              "empty.png\t0\t0\t0\t0\t0\t0\n"
              "huge.png\t1e30\t1e30\t0\t0\t1e30\t1e30\n");
    AssetIndex index;
    index.load(root);
    // An assertion, because the next line follows the result.
    ASSERT_TRUE(index.find("good.png"));
    // The row counts y from the top, the trim from the bottom: 1096 - 20 - 50 = 1026.
    EXPECT_EQ(index.find("good.png")->trim, (Rect{{10, 1026}, {100, 50}}));
    for (const char* name : {"outside.png", "negative.png", "empty.png", "huge.png"})
        EXPECT_FALSE(index.find(name)) << name;
}

}  // namespace
