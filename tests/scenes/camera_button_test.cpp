// The camera of the activity scenes over a real album in a temporary folder: when it comes, what
// a photo leaves out, the completion panel's twin, and a full album.
#include "activities/camera_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "activities/activity_frame.h"
#include "activity_driver.h"
#include "engine/core/menu.h"
#include "engine/services/album.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace activity_driver;
using engine::headless::HarnessOptions;

namespace {

bool has(const std::vector<std::string>& drawn, std::string_view name) {
    return std::find(drawn.begin(), drawn.end(), name) != drawn.end();
}

// Members are built in the order they are declared: the folder, its path, the harness that opens
// its album there, then the driver that refers to the harness. Moving h above dir would hand the
// constructor a string that does not exist yet. Destruction runs backwards, so the harness is gone
// before the folder.
class CameraTest : public testing::Test {
protected:
    CameraTest() : h(HarnessOptions{.albumStore = (fs::path(dir) / "settings.db").string()}), play(h) {}

    // Goes through the driver's current scene, so play.start() has to come first; after another
    // start it gives the new scene's camera.
    CameraButton* camera() { return play.s->frame().camera(); }
    // Waits out the photo's flight with 0.05 s to spare, so the next press is not taken for one
    // during the flight.
    void takePhoto(const Node* button) {
        press(h, button);
        h.step(CameraButton::kFlySec + 0.05f);
    }

    test_support::ScratchFolder scratch{"camera"};
    const std::string dir = scratch.path().string();
    Harness h;
    Hairs play;
};

TEST_F(CameraTest, TheCameraComesOnceTheChildHasChosenSomething) {
    play.start();
    h.step(kIntroDoneSec + 2);
    EXPECT_FALSE(camera()->isShown()) << "nothing chosen yet";
    play.apply(0, 0);
    // Longer than two of the frame's 0.2 s looks, so the sparkle has been noticed by now.
    h.step(0.5f);
    EXPECT_TRUE(camera()->isShown());
}

TEST_F(CameraTest, TheCameraComesWhateverTheMomentOfTheChoice) {
    // The scene sparkles a chosen item itself; the frame looks for that sparkle only every 0.2 s.
    for (int frames = 0; frames < 12; ++frames) {
        play.start();
        // Shifts the choice by one frame per pass. Twelve frames at 60 a second span 0.2 s, one
        // whole interval between looks, so a sparkle that falls between two of them would be
        // caught here.
        h.step(kIntroDoneSec + 2 + static_cast<float>(frames) / 60);
        play.apply(0, 0);
        h.step(0.5f);
        EXPECT_TRUE(camera()->isShown()) << "chosen " << frames << " frames later";
    }
}

TEST_F(CameraTest, APhotoIsTheSceneWithoutTheCameraPanelAndPopups) {
    Scene_Hairs* s = play.start();
    h.step(kIntroDoneSec);
    play.apply(0, 0);
    h.step(0.5f);
    // Earlier sounds stay in the log, so the test compares with the count before the press.
    const int shutters = h.audio.count("effect", "m_shutter.mp3");
    takePhoto(camera()->sceneButton());
    EXPECT_EQ(h.audio.count("effect", "m_shutter.mp3"), shutters + 1);
    ASSERT_EQ(h.album()->count(), 1);
    EXPECT_EQ(h.album()->photos()[0].section, 1) << "the washing section";
    const auto& drawn = h.camera.lastPhoto;
    EXPECT_TRUE(has(drawn, pictureOf(s->hairOverlay()))) << "what the child made is in it";
    EXPECT_FALSE(has(drawn, "c_btn_camera.png"));
    EXPECT_FALSE(has(drawn, "c_complete.png"));

    // With the coin store up, the photo shows the scene without it.
    play.touchItem(0, 3);
    h.step(kPopupInSec);
    ASSERT_TRUE(s->frame().coinStore()->isVisible());
    takePhoto(camera()->sceneButton());
    EXPECT_EQ(h.album()->count(), 2);
    EXPECT_FALSE(has(h.camera.lastPhoto, "c_coin_bg.png"));
    // The popup is left out of the picture but must come back untouched for the child.
    EXPECT_TRUE(s->frame().coinStore()->isVisible()) << "and the store is still up";
}

TEST_F(CameraTest, TheCompletionPanelHasItsOwnCamera) {
    Scene_Hairs* s = play.start();
    play.finish();
    EXPECT_FALSE(camera()->sceneButton()->isVisible()) << "the panel's button takes over";
    ASSERT_TRUE(camera()->panelButton()->isHittable());
    takePhoto(camera()->panelButton());
    ASSERT_EQ(h.album()->count(), 1);
    EXPECT_FALSE(has(h.camera.lastPhoto, "c_complete.png"));
    EXPECT_TRUE(has(h.camera.lastPhoto, pictureOf(s->hairOverlay())));
}

TEST_F(CameraTest, AFullAlbumShakesTheCameraAndKeepsNothingNew) {
    Image tiny;
    tiny.width = tiny.height = 4;
    // 4 x 4 pixels of four bytes each make 64. The content is irrelevant, as these photos just
    // fill the album to its capacity.
    tiny.rgba.assign(64, 255);
    for (int i = 0; i < Album::kCapacity; ++i) ASSERT_TRUE(h.album()->add(tiny, 0));
    play.start();
    h.step(kIntroDoneSec);
    play.apply(0, 0);
    h.step(0.5f);
    press(h, camera()->sceneButton());
    // Short enough to catch the shake under way; once it is over the rotation would prove nothing.
    h.step(0.1f);
    EXPECT_EQ(h.audio.count("effect", "m_album_full.mp3"), 1);
    EXPECT_EQ(h.audio.count("effect", "m_shutter.mp3"), 0);
    EXPECT_NE(camera()->sceneButton()->rotation(), 0) << "it shakes";
    EXPECT_EQ(h.album()->count(), Album::kCapacity);
    // The album is found full before a picture is drawn, so the harness camera has counted none.
    EXPECT_EQ(h.camera.photos, 0);
}

TEST_F(CameraTest, OnePhotoAtATime) {
    play.start();
    h.step(kIntroDoneSec);
    play.apply(0, 0);
    h.step(0.5f);
    press(h, camera()->sceneButton());
    // Comes while the first photo is still flying and has to be dropped, not queued.
    press(h, camera()->sceneButton());
    h.step(CameraButton::kFlySec + 0.1f);
    EXPECT_EQ(h.album()->count(), 1);
}

TEST(CameraWithoutAlbum, NeverShows) {
    // Unlike the fixture's, this harness is given no album store, and without an album neither
    // camera button may appear, even after a choice or on the completion panel.
    Harness h;
    Hairs play(h);
    Scene_Hairs* s = play.start();
    h.step(kIntroDoneSec);
    play.apply(0, 0);
    h.step(1);
    EXPECT_FALSE(s->frame().camera()->isShown());
    play.finish();
    EXPECT_FALSE(s->frame().camera()->panelButton()->isVisible());
}

}  // namespace
