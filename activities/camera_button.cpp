/*
 * Puts a photo button into a scene, and a second one into a panel's menu, and turns a press on
 * either into an album entry. Both lead to take(), which captures the scene, hands the picture to
 * the album, then runs a flash and a small copy flying to the pressed button. taking_ is set once
 * the album has accepted a picture and cleared when the flight ends, so presses in between do
 * nothing. build() must come before show() and take(), which use its nodes unchecked.
 */
#include "activities/camera_button.h"

#include "engine/core/action.h"
#include "engine/core/color_rect.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/services/album.h"
#include "engine/services/audio.h"

using namespace engine;

namespace {

constexpr std::string_view kButton = "c_btn_camera.png";
constexpr std::string_view kButtonPressed = "c_btn_camera_p.png";
constexpr float kPopSec = 0.25f, kSettleSec = 0.1f, kOvershoot = 1.15f;

constexpr std::string_view kShutter = "m_shutter.mp3";
constexpr std::string_view kFull = "m_album_full.mp3";
constexpr std::string_view kClick = "m_click.mp3";

// The flight: from the middle of the screen, shrinking into the button, in a white border.
constexpr Point kCopyStart = engine::kCanvasCentre;
constexpr float kCopyStartScale = 0.8f;
constexpr float kCopyEndScale = 0.06f;
constexpr float kBorder = 24;  // in the photo's own points
constexpr Color4 kFlashColour{255, 255, 255, 255};

// A shake: side to side, three times.
constexpr float kShakeDegrees = 14;
constexpr float kShakeSec = 0.06f;

}  // namespace

CameraButton::CameraButton(int section, LeaveOut leaveOut) : section_(section), leaveOut_(std::move(leaveOut)) {}

void CameraButton::build(Point at) {
    auto menu = Menu::create();
    auto button = MenuItemImage::create(kButton, kButtonPressed, [this](Node* s) { take(static_cast<MenuItemImage*>(s)); });
    button->setPosition(at);
    button->setVisible(false);
    button_ = menu->addItem(std::move(button));
    addChild(std::move(menu));

    auto copy = Sprite::create(kButton);
    copy->setVisible(false);
    copy_ = addChild(std::move(copy), 1);
    auto border = ColorRect::create(kFlashColour, {0, 0});
    // The copy's only child: take() finds it as the first child and casts it without a check, so a
    // child placed ahead of it would break the border.
    copy_->addChild(std::move(border), -1);

    auto flash = ColorRect::create(kFlashColour, {kCanvasWidth, kCanvasHeight});
    flash->setVisible(false);
    flash_ = addChild(std::move(flash), 2);
}

MenuItemImage* CameraButton::addPanelButton(Menu& panelMenu, Point at) {
    auto button = MenuItemImage::create(kButton, kButtonPressed, [this](Node* s) { take(static_cast<MenuItemImage*>(s)); });
    button->setPosition(at);
    button->setVisible(engine::album() && engine::camera());
    panelButton_ = panelMenu.addItem(std::move(button));
    return panelButton_;
}

bool CameraButton::isShown() const { return button_ && button_->isVisible(); }

void CameraButton::show() {
    // hideSceneButton() does not reset shown_, so once the button has popped in, later calls do
    // nothing.
    if (shown_ || !engine::album() || !engine::camera()) return;
    shown_ = true;
    button_->setVisible(true);
    button_->setScale(0);
    button_->runAction(seq(scaleTo(kPopSec, kOvershoot), scaleTo(kSettleSec, 1.0f)));
}

void CameraButton::hideSceneButton() {
    if (button_) button_->setVisible(false);
}

void CameraButton::shake(MenuItemImage* button) {
    audio().playEffect(kFull);
    // A press may come during the pop-in or an earlier shake; stopping either could leave the
    // button small or tilted, so angle and size are put back.
    button->stopAllActions();
    button->setRotation(0);
    button->setScale(1);
    // The middle swing covers 28 degrees, from 14 to -14, and so takes twice the time: one round
    // is 0.24 s, three are 0.72 s.
    button->runAction(seq(repeat(seq(rotateTo(kShakeSec, kShakeDegrees), rotateTo(kShakeSec * 2, -kShakeDegrees),
                                     rotateTo(kShakeSec, 0)),
                                 3)));
}

void CameraButton::take(MenuItemImage* from) {
    Album* album = engine::album();
    Camera* camera = engine::camera();
    if (taking_ || !album || !camera || !scene()) return;
    audio().playEffect(kClick);
    // Asked before the capture, so a full album costs no picture; add() below may still refuse one
    // and ends in the same shake.
    if (album->isFull()) return shake(from);

    // The photo: the whole scene, without this camera and what the scene keeps out of pictures.
    leaveOutScratch_.clear();
    leaveOutScratch_.push_back(this);
    if (leaveOut_) leaveOut_(leaveOutScratch_);
    Image picture;
    if (!camera->capture(*scene(), leaveOutScratch_, picture)) return;
    // Taken first, because the picture is moved into the album on the next line.
    copyTexture_ = camera->textureOf(picture);
    if (!album->add(std::move(picture), section_)) return shake(from);
    audio().playEffect(kShutter);

    taking_ = true;
    flash_->setVisible(true);
    flash_->setOpacity(255);
    flash_->runAction(seq(fadeOut(kFlashSec), hide()));
    if (copyTexture_) {
        copy_->setTexture(copyTexture_.get());
        auto* border = static_cast<ColorRect*>(copy_->children().front().get());
        border->setPosition({-kBorder, -kBorder});
        // Twice the border, for both sides: a 100 by 200 photo gets a 148 by 248 rectangle.
        border->setContentSize({copyTexture_->size.width + 2 * kBorder, copyTexture_->size.height + 2 * kBorder});
    }
    copy_->setPosition(kCopyStart);
    copy_->setScale(kCopyStartScale);
    copy_->setRotation(0);
    copy_->setVisible(true);
    const Point target = from->convertToWorldSpace({from->contentSize().width / 2, from->contentSize().height / 2});
    copy_->runAction(seq(together(moveTo(kFlySec, target), scaleTo(kFlySec, kCopyEndScale), rotateBy(kFlySec, -12)),
                         hide(), call([this] {
                             taking_ = false;
                             // The sprite was given a raw pointer to the photo, so it returns to
                             // the button picture before the reference held here is dropped.
                             copy_->setTexture(kButton);
                             copyTexture_.reset();
                         })));
}
