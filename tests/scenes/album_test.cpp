// The album screen over a real album in a temporary folder: empty, one photo, a full page, a full
// album, damaged and missing files, and deleting and saving behind the grown-ups' gate.
#include "app/scene_album.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/headless/harness.h"
#include "gate_driver.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace engine;
using engine::headless::Harness;
using engine::headless::HarnessOptions;

namespace {

// Runs the album screen on real files: pictures are added to an album in a scratch folder, the
// scene is opened on it, and tiles, texture names and files are compared with what the album
// reports. Photos go in before the scene opens, and deleting or saving takes effect only once the
// gate is passed. This helper makes the pictures: every byte gets the shade, then each fourth
// byte, the alpha, is set back to 255 so that the photo is opaque.
Image picture(uint8_t shade) {
    Image img;
    img.width = 80;  // the canvas's proportions
    img.height = 137;
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, shade);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

class AlbumTest : public testing::Test {
protected:
    AlbumTest()
        : h(HarnessOptions{.albumStore = (fs::path(dir) / "settings.db").string(),
                           .albumCopies = (fs::path(dir) / "Pictures").string()}) {}

    void addPhotos(int n) {
        // Shades follow the index, so up to 256 photos differ from one another, and the second
        // argument cycles through 0 to 5. A failed ASSERT leaves this helper only; the calling
        // test goes on.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(h.album()->add(picture(static_cast<uint8_t>(i)), i % 6));
    }
    Scene_Album* open() {
        h.run(Scene_Album::createScene());
        return h.layer<Scene_Album>();
    }
    // Down and up on a button where it is drawn.
    void press(const Node* item) { h.tap(item->parent()->convertToWorldSpace(item->position())); }
    // Runs a frame first, so that a scene change asked for just before has taken place when the
    // name is read.
    std::string sceneName() {
        h.frame();
        return h.scene() ? h.scene()->name() : "";
    }

    // The order of these three matters: h is built from paths under dir, and dir comes from
    // scratch. Destruction runs the other way, so the harness is gone before the folder object.
    test_support::ScratchFolder scratch{"album-scene"};
    const std::string dir = scratch.path().string();
    Harness h;
};

TEST_F(AlbumTest, AnEmptyAlbumSaysSoAndTheBackKeyLeaves) {
    Scene_Album* a = open();
    EXPECT_EQ(a->photoCount(), 0);
    EXPECT_EQ(a->tilesShown(), 0);
    EXPECT_TRUE(a->emptyPicture()->isVisible());
    EXPECT_FALSE(a->leftButton()->isVisible());
    EXPECT_FALSE(a->rightButton()->isVisible());
    for (int i = 0; i < Scene_Album::kPerPage; ++i) EXPECT_FALSE(a->tile(i)->isVisible());
    // A hidden tile must not react: there is no photo behind this point to open.
    h.tap(a->tilePoint(0));
    EXPECT_FALSE(a->isShowingPhoto());
    h.back();
    EXPECT_EQ(sceneName(), "Scene_Home");
}

TEST_F(AlbumTest, OnePhotoOpensFullSizeAndATapOrBackReturns) {
    addPhotos(1);
    const int64_t id = h.album()->photos()[0].id;
    Scene_Album* a = open();
    ASSERT_EQ(a->tilesShown(), 1);
    EXPECT_FALSE(a->emptyPicture()->isVisible());
    EXPECT_FALSE(a->isPlaceholder(0));
    // The texture is named after the file it came from, which shows that the tile loads the small
    // picture and the full view the photo itself.
    EXPECT_EQ(a->tile(0)->texture()->name, h.album()->thumbnailPath(id)) << "the thumbnail made with the photo";
    h.tap(a->tilePoint(0));
    ASSERT_TRUE(a->isShowingPhoto());
    EXPECT_EQ(a->fullPhoto()->texture()->name, h.album()->photoPath(id));
    EXPECT_NEAR(a->fullPhoto()->boundingBox().size.width, 640, 0.5f) << "the whole canvas";
    h.tap({320, 600});
    EXPECT_FALSE(a->isShowingPhoto());
    h.tap(a->tilePoint(0));
    h.back();
    EXPECT_FALSE(a->isShowingPhoto());
    EXPECT_EQ(sceneName(), "Scene_Album") << "the first back closes the photo only";
    press(a->homeButton());
    h.step(1.1f);
    EXPECT_EQ(sceneName(), "Scene_Home");
}

TEST_F(AlbumTest, AFullPageIsNineNewestFirstOnOnePage) {
    addPhotos(9);
    auto photos = h.album()->photos();
    Scene_Album* a = open();
    EXPECT_EQ(a->pageCount(), 1);
    EXPECT_EQ(a->tilesShown(), 9);
    // Tiles follow the order of photos(), which starts with the newest; the next check confirms
    // it, as newer photos have larger ids.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a->photoIdAt(i), photos[i].id);
    EXPECT_GT(a->photoIdAt(0), a->photoIdAt(8));
    EXPECT_FALSE(a->rightButton()->isVisible());
}

TEST_F(AlbumTest, AHundredAndTwentyPhotosTurnBySwipeAndArrows) {
    addPhotos(120);
    Scene_Album* a = open();
    EXPECT_EQ(a->photoCount(), 120);
    // Nine to a page: 13 full pages hold 117 photos and the fourteenth holds the last 3.
    EXPECT_EQ(a->pageCount(), 14);
    EXPECT_FALSE(a->leftButton()->isVisible());
    press(a->rightButton());
    EXPECT_EQ(a->page(), 1);
    // The finger also moves 20 points vertically, which must not stop the drag from counting as a
    // swipe.
    h.drag({500, 500}, {200, 520}, 0.2f);  // a swipe to the left brings the next page
    EXPECT_EQ(a->page(), 2);
    h.drag({200, 500}, {500, 500}, 0.2f);
    EXPECT_EQ(a->page(), 1);
    press(a->leftButton());
    EXPECT_EQ(a->page(), 0);
    // Twenty swipes from page 0 are more than the 13 needed, so the surplus ones test the stop at
    // the end.
    for (int i = 0; i < 20; ++i) h.drag({560, 500}, {100, 500}, 0.1f);
    EXPECT_EQ(a->page(), 13) << "the last page, and no further";
    EXPECT_EQ(a->tilesShown(), 120 - 13 * 9);
    EXPECT_FALSE(a->rightButton()->isVisible());
    h.step(0.3f);
    // Index 2 is the third and last tile on this page, the 120th photo.
    h.tap(a->tilePoint(2));
    EXPECT_EQ(a->shownPhotoId(), h.album()->photos().back().id) << "the oldest photo, last";
}

TEST_F(AlbumTest, DamagedOrMissingFilesShowAPlaceholder) {
    addPhotos(3);
    auto photos = h.album()->photos();
    // Two ways to lose a thumbnail: this file exists but cannot be decoded, the next one is gone.
    // Both must end in the same placeholder.
    std::ofstream(h.album()->thumbnailPath(photos[0].id), std::ios::trunc) << "not a picture at all";
    fs::remove(h.album()->thumbnailPath(photos[1].id));
    // Starts with a genuine PNG signature, so a check of the first bytes alone would accept it;
    // only decoding shows the damage.
    std::ofstream(h.album()->photoPath(photos[0].id), std::ios::trunc) << "\x89PNG\r\n\x1a\n broken";
    Scene_Album* a = open();
    ASSERT_EQ(a->tilesShown(), 3);
    EXPECT_TRUE(a->isPlaceholder(0));
    EXPECT_TRUE(a->isPlaceholder(1));
    EXPECT_FALSE(a->isPlaceholder(2));
    EXPECT_EQ(a->tile(0)->texture()->name, "sa_broken.png");
    h.tap(a->tilePoint(0));
    ASSERT_TRUE(a->isShowingPhoto());
    EXPECT_TRUE(a->isFullPlaceholder());
    h.tap({320, 600});
    h.tap(a->tilePoint(1));
    EXPECT_FALSE(a->isFullPlaceholder()) << "its photo is whole; only the thumbnail went";
}

TEST_F(AlbumTest, DeletingWaitsForAGrownUp) {
    addPhotos(2);
    const int64_t newest = h.album()->photos()[0].id;
    Scene_Album* a = open();
    h.tap(a->tilePoint(0));
    press(a->deleteButton());
    // The photo stays open after a refusal, so the delete button can be pressed again without
    // going back to the tiles.
    ASSERT_TRUE(gate_driver::failGate(h));
    h.frame();
    EXPECT_EQ(h.album()->count(), 2) << "a wrong answer deletes nothing";
    EXPECT_TRUE(a->isShowingPhoto());
    press(a->deleteButton());
    ASSERT_TRUE(gate_driver::openGate(h));
    // Back is taken by the gate and not by the photo below it: the next press on delete still
    // finds the photo open.
    h.back();
    h.frame();
    EXPECT_EQ(h.album()->count(), 2) << "nor does the back key";
    press(a->deleteButton());
    ASSERT_TRUE(gate_driver::passGate(h));
    h.frame();
    EXPECT_EQ(h.album()->count(), 1);
    EXPECT_FALSE(fs::exists(h.album()->photoPath(newest)));
    EXPECT_FALSE(a->isShowingPhoto());
    EXPECT_EQ(a->tilesShown(), 1);
    // Three presses on delete give three pairs: a wrong answer and the back key are both recorded
    // as refused, and only the last one passes.
    EXPECT_EQ(h.host.gates, (std::vector<std::string>{"open", "refused", "open", "refused", "open", "passed"}));
}

TEST_F(AlbumTest, ASavedCopyGoesToThePicturesFolderWithALineSayingWhere) {
    addPhotos(1);
    Scene_Album* a = open();
    h.tap(a->tilePoint(0));
    ASSERT_TRUE(a->saveButton()->isVisible());
    press(a->saveButton());
    EXPECT_TRUE(fs::is_empty(fs::path(dir)) || !fs::exists(fs::path(dir) / "Pictures")) << "not before the gate";
    // The capture spans just the gate, because the copy is made and reported while the gate is
    // being passed.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(gate_driver::passGate(h));
    const std::string said = testing::internal::GetCapturedStderr();
    const fs::path pictures = fs::path(dir) / "Pictures";
    ASSERT_TRUE(fs::exists(pictures));
    // Exactly one entry, so the first one the iterator yields below must be the new copy.
    ASSERT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 1);
    const std::string copy = fs::directory_iterator(pictures)->path().string();
    EXPECT_NE(said.find("Photo saved to " + copy), std::string::npos) << said;
    // The full path has to appear both in the error stream and on the screen.
    EXPECT_NE(a->savedLine()->string().find(copy), std::string::npos);
    EXPECT_TRUE(a->savedLine()->parent()->isVisible());
    EXPECT_EQ(h.album()->count(), 1) << "a copy: the photo stays";
}

TEST(AlbumWithoutStore, OpensEmptyAndOffersNoSaving) {
    // No store path is given, so there is no album folder to read. The scene must still open and
    // count zero photos instead of failing, which is why the layer is checked for null first.
    Harness h;
    h.run(Scene_Album::createScene());
    auto* a = h.layer<Scene_Album>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->photoCount(), 0);
    EXPECT_FALSE(a->saveButton()->isVisible());
}

}  // namespace
