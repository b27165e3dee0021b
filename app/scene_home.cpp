/*
 * Builds the title screen and brings its pictures and buttons in with timed actions. init makes
 * the nodes, then one sequence on the layer drops the letters and calls bringInButtons, where the
 * end of a sound button's flight starts the play button. countPlayedDay updates the stored bonus
 * counter before init copies it, and isBonusDue works from those copies when play is pressed. The
 * back key and the dialog's no button both go through setExitDialogShown, which also switches the
 * menus underneath.
 */
#include "app/scene_home.h"

#include <iterator>
#include <string_view>

#include "app/scene_album.h"
#include "app/scene_daily_bonus.h"
#include "app/scene_selection.h"
#include "bridge/private_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/clock.h"
#include "engine/services/settings.h"
#include "kit/animations.h"
#include "kit/keys.h"
#include "kit/music_state.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

constexpr std::string_view kClick = "m_click.mp3";
constexpr std::string_view kMusic = "m_bg.mp3";
constexpr float kFadeSec = 1.0f;

// Exit dialog: dim layer, panel, and a menu of yes, no and four breathing app icons.
constexpr std::string_view kDim = "e_overlay_black.png";
constexpr uint8_t kDimOpacity = 200;
constexpr int kDimZ = 512;
constexpr std::string_view kPanel = "e_overlay.png";
constexpr int kPanelZ = 513;
constexpr int kDialogMenuZ = 515;
struct DialogButton {
    std::string_view normal, pressed;
    Point at;
};
// Indices into kDialogButtons and dialogButtons_. The icons fill 2 to 5 and pair in order with
// kIconMessages, so the tables must keep the same order.
constexpr int kYes = 0, kNo = 1, kFirstIcon = 2;
constexpr DialogButton kDialogButtons[] = {
    {"e_btn_yes.png", "e_btn_yes_p.png", {215, 376}},
    {"e_btn_no.png", "e_btn_no_p.png", {425, 376}},
    {"sh_moreGames1.png", "sh_moreGames1.png", {210, 746}},
    {"sh_moreGames2.png", "sh_moreGames2.png", {430, 746}},
    {"sh_moreGames3.png", "sh_moreGames3.png", {210, 526}},
    {"sh_moreGames4.png", "sh_moreGames4.png", {430, 526}},
};
constexpr std::string_view kIconMessages[] = {"icon1", "icon2", "icon3", "icon4"};
constexpr float kBackLockSec = 1.0f;

// Background.
constexpr std::string_view kBackground = "sh_bg.jpg";

// Play, more games and rate, in one menu; more games and rate wait off the right edge.
constexpr int kMenuZ = 25;
constexpr Point kPlayAt{320, 478};
constexpr Point kMoreGamesAt{1220, 308};
// The photo album waits off the left edge and flies in to the bottom left corner, clear of the
// girl and of the buttons on the right.
constexpr Point kAlbumAt{-300, 106};
constexpr Point kRateAt{1220, 498};
constexpr float kPulseSec = 0.5f;
constexpr float kPulseWide = 1.15f;

// Sound on and sound off, one place, one shown at a time.
constexpr Point kSoundAt{1220, 688};
constexpr float kSoundScale = 0.8f;
constexpr float kSoundRockDegrees = 45;
constexpr float kSoundRockSec = 1.0f;

// Character, sliding in from the left with a little bump, swaying for ever; blinking eyes.
constexpr std::string_view kCharacter = "sh_chr.png";
constexpr Point kCharacterStart{-776, 548};
constexpr float kCharacterScale = 0.9f;
constexpr std::string_view kEyesOpen = "sh_eyes_open.png";
constexpr std::string_view kEyesClosed = "sh_ch_eyes_close.png";
constexpr Point kEyesAt{320, 548};  // in the character's own points
constexpr float kCharacterWaitSec = 1.0f;
constexpr float kCharacterInSec = 0.5f;
constexpr Point kCharacterBump{30, 0};
constexpr float kBumpSec = 0.1f;
constexpr float kSwayDegrees = 1;
constexpr float kSwaySec = 1.0f;

// Title: four full-canvas letters 700 points above their place, dropped one by one.
constexpr std::string_view kLetters[] = {"sh_name_1.png", "sh_name_2.png", "sh_name_3.png", "sh_name_4.png"};
constexpr Point kLetterStart{320, 1248};
constexpr float kFirstLetterSec = 1.5f;
constexpr float kLetterGapSec = 0.3f;
constexpr float kButtonsAfterTitleSec = 0.2f;
constexpr float kLetterDropSec = 0.4f;
constexpr Point kLetterBounce{0, -30};
constexpr std::string_view kLetterSound = "m_btn.mp3";

// Daily bonus thresholds by bonuses collected: "DBCOUNT" must reach the entry to offer the next.
constexpr int32_t kBonusThresholds[] = {0, 3, 4, 5, 6, 7, 8};
constexpr int32_t kBonusCount = static_cast<int32_t>(std::size(kBonusThresholds));

// Buttons flying in (2.6 s after building): wait, move in 0.5 s, two 0.1 s bumps.
struct Flight {
    float waitSec;
    Point to, bump;
};
constexpr float kFlightSec = 0.5f;
constexpr Flight kMoreGamesFlight{0.4f, {540, 108}, {-30, 0}};
constexpr Flight kAlbumFlight{0.4f, {84, 106}, {30, 0}};
constexpr Flight kRateFlight{0.8f, {540, 328}, {30, 0}};
constexpr Flight kSoundFlight{1.2f, {540, 548}, {30, 0}};

// Play's entrance once the sound buttons are in: a growing turn, then a turn every second.
constexpr float kPlayTurnSec = 1.0f;
constexpr float kPlayTurnDegrees = 360;

// The second bump undoes the first, so the button rests exactly at f.to: more games reaches x 540
// after 0.9 s, goes on to 510 and is back at 540 after 1.1 s.
ActionPtr fly(const Flight& f) {
    return seq(delay(f.waitSec), moveTo(kFlightSec, f.to), moveBy(kBumpSec, f.bump), moveBy(kBumpSec, f.bump * -1));
}

}  // namespace

std::unique_ptr<Scene> Scene_Home::createScene() { return sceneWithLayer<Scene_Home>(); }

bool Scene_Home::init() {
    if (getMusicState()) audio().playMusic(kMusic, kLooped);
    buildExitDialog();

    auto background = Sprite::create(kBackground);
    background->setPosition(kCanvasCentre);
    addChild(std::move(background), 0);

    buildButtons();
    buildCharacter();
    buildTitle();
    // The delays add up: letters at 1.5, 1.8, 2.1 and 2.4 s, buttons at 2.6 s. The sequence runs
    // on the layer itself, so stopAllActions in eventHandler cuts off whatever has not yet played.
    runAction(seq(delay(kFirstLetterSec), call([this] { dropLetter(); }),
                  delay(kLetterGapSec), call([this] { dropLetter(); }),
                  delay(kLetterGapSec), call([this] { dropLetter(); }),
                  delay(kLetterGapSec), call([this] { dropLetter(); }),
                  delay(kButtonsAfterTitleSec), call([this] { bringInButtons(); })));

    // Must come before the two reads below: otherwise a bonus that falls due with today's step
    // would not be offered until the home screen is built again.
    countPlayedDay();
    bonusCounter_ = settings().getInt(keys::kBonusCounter, 0);
    bonusesCollected_ = settings().getInt(keys::kBonusesCollected, 0);

    addKeyListener({[this](Key key) {
        if (key == Key::Back) onBackKey();
    }});
    return true;
}

// --- Building --------------------------------------------------------------------------------------

void Scene_Home::buildExitDialog() {
    // The dialog is built once and hidden; setExitDialogShown later changes only visibility. Its z
    // values from 512 up lie above the button menus at 25 and the pictures at 0.
    auto dim = Sprite::create(kDim);
    dim->setPosition(kCanvasCentre);
    dim->setOpacity(kDimOpacity);
    dim->setVisible(false);
    dim_ = addChild(std::move(dim), kDimZ);

    auto panel = Sprite::create(kPanel);
    panel->setPosition(kCanvasCentre);
    panel->setVisible(false);
    panel_ = addChild(std::move(panel), kPanelZ);

    auto menu = Menu::create();
    menu->setVisible(false);
    for (int i = 0; i < static_cast<int>(std::size(kDialogButtons)); ++i) {
        const DialogButton& b = kDialogButtons[i];
        auto item = MenuItemImage::create(b.normal, b.pressed, [this](Node* sender) { backMenuCallback(sender); });
        item->setPosition(b.at);
        // Uses the plain pointer here because the next line hands the item over to the menu and
        // leaves the local one empty.
        if (i >= kFirstIcon) Animations::scaleUpDown2(item.get());
        dialogButtons_[i] = menu->addItem(std::move(item));
    }
    dialogMenu_ = addChild(std::move(menu), kDialogMenuZ);
}

void Scene_Home::buildButtons() {
    auto onPress = [this](Node* sender) { eventHandler(sender); };
    // Makes a new action at each call, since two buttons run one each. A round takes 1.5 s: wide,
    // normal, tall, then straight to wide again.
    auto pulse = [] {
        return repeatForever(seq(scaleTo(kPulseSec, kPulseWide, 1.0f), scaleTo(kPulseSec, 1.0f),
                                 scaleTo(kPulseSec, 1.0f, kPulseWide)));
    };
    auto menu = Menu::create();
    auto play = MenuItemImage::create("sh_btn_play.png", "sh_btn_play_p.png", onPress);
    play->setPosition(kPlayAt);
    // Nothing of the button shows until enterPlayButton grows it to 1.
    play->setScale(0);
    play_ = menu->addItem(std::move(play));
    auto more = MenuItemImage::create("sh_more_games.png", "sh_more_games_p.png", onPress);
    more->setPosition(kMoreGamesAt);
    more->runAction(pulse());
    moreGames_ = menu->addItem(std::move(more));
    auto rate = MenuItemImage::create("sh_btn_rate.png", "sh_btn_rate_p.png", onPress);
    rate->setPosition(kRateAt);
    rate->setScale(1);
    rate->runAction(pulse());
    rate_ = menu->addItem(std::move(rate));
    auto album = MenuItemImage::create("sh_btn_album.png", "sh_btn_album_p.png", onPress);
    album->setPosition(kAlbumAt);
    album_ = menu->addItem(std::move(album));
    mainMenu_ = addChild(std::move(menu), kMenuZ);

    auto onSound = [this](Node* sender) { menuSoundCallback(sender); };
    auto sound = Menu::create();
    // Both sound buttons are built whatever the state is. The two visibility tests are exact
    // opposites, with any state but 0 counting as on, so one of the pair shows.
    auto on = MenuItemImage::create("sh_btn_sound.png", "sh_btn_sound.png", onSound);
    on->setPosition(kSoundAt);
    on->setScale(kSoundScale);
    on->runAction(repeatForever(seq(rotateTo(kSoundRockSec, kSoundRockDegrees),
                                    rotateTo(kSoundRockSec, -kSoundRockDegrees))));
    on->setVisible(getMusicState() != 0);
    soundOn_ = sound->addItem(std::move(on));
    auto off = MenuItemImage::create("sh_btn_mute.png", "sh_btn_mute.png", onSound);
    off->setPosition(kSoundAt);
    off->setScale(kSoundScale);
    off->setVisible(getMusicState() == 0);
    soundOff_ = sound->addItem(std::move(off));
    soundMenu_ = addChild(std::move(sound), kMenuZ);
}

void Scene_Home::buildCharacter() {
    auto character = Sprite::create(kCharacter);
    character->setPosition(kCharacterStart);
    character->setScale(kCharacterScale);
    auto eyes = Sprite::create(kEyesOpen);
    eyes->setPosition(kEyesAt);
    MyClass::eyeOpenClose(eyes.get(), std::string(kEyesOpen), std::string(kEyesClosed));
    // As a child of the character the eyes slide, scale and sway with it and need no movement of
    // their own.
    eyes_ = character->addChild(std::move(eyes));
    // The slide and the sway are separate actions and run side by side: the character reaches the
    // centre at 1.5 s and settles after the bump at 1.7 s, while the sway goes on.
    character->runAction(seq(delay(kCharacterWaitSec), moveTo(kCharacterInSec, kCanvasCentre),
                             moveBy(kBumpSec, kCharacterBump), moveBy(kBumpSec, kCharacterBump * -1)));
    character->runAction(repeatForever(seq(rotateTo(kSwaySec, -kSwayDegrees), rotateTo(kSwaySec, kSwayDegrees))));
    character_ = addChild(std::move(character), 0);
}

void Scene_Home::buildTitle() {
    for (size_t i = 0; i < letters_.size(); ++i) {
        auto letter = Sprite::create(kLetters[i]);
        letter->setPosition(kLetterStart);
        letters_[i] = addChild(std::move(letter), 0);
    }
}

// The first home screen of a new calendar day moves the bonus counter one step, never past the
// threshold of the next bonus, so bonuses come after days of play.
void Scene_Home::countPlayedDay() {
    Settings& s = settings();
    const int32_t today = calendar().today();
    // A later home screen on the same day stops here, with nothing written.
    if (s.getInt(keys::kBonusCountedOn, 0) == today) return;
    // Keeps the counter step together with the date that stops it from being counted twice.
    SettingsGroup group(s);
    const int32_t collected = s.getInt(keys::kBonusesCollected, 0);
    const int32_t counter = s.getInt(keys::kBonusCounter, 0);
    // The range tests come first because collected is the index. With 1 collected the limit is 3,
    // so a counter of 2 becomes 3 and stays there on later days until the bonus is taken.
    // isBonusDue relies on that stop, as it tests for equality.
    if (collected >= 0 && collected < kBonusCount && counter < kBonusThresholds[collected])
        s.setInt(keys::kBonusCounter, counter + 1);
    // Written also when the counter stands still, so the day is dealt with once.
    s.setInt(keys::kBonusCountedOn, today);
}

void Scene_Home::dropLetter() {
    // The index starts at -1, so the four calls from init use 0 to 3; a further call would end at
    // the test below without touching the array.
    ++letterIndex_;
    if (letterIndex_ >= static_cast<int>(letters_.size())) return;
    letters_[letterIndex_]->runAction(seq(moveTo(kLetterDropSec, kCanvasCentre),
                                          call([] { audio().playEffect(kLetterSound); }),
                                          moveBy(kBumpSec, kLetterBounce), moveBy(kBumpSec, kLetterBounce * -1)));
}

void Scene_Home::bringInButtons() {
    moreGames_->runAction(fly(kMoreGamesFlight));
    album_->runAction(fly(kAlbumFlight));
    rate_->runAction(fly(kRateFlight));
    // Only this flight carries the call, so play enters once although two sound buttons fly. It
    // lasts 1.2 + 0.5 + 0.2 = 1.9 s, which starts play's entrance about 4.5 s after building.
    soundOn_->runAction(seq(fly(kSoundFlight), call([this] { enterPlayButton(); })));
    // The pair flies together whichever is hidden, so a later swap of visibility finds both at the
    // same place.
    soundOff_->runAction(fly(kSoundFlight));
}

void Scene_Home::enterPlayButton() {
    // A full turn ends at the angle where it began, so the growing turn runs into the endless one
    // without a jump.
    play_->runAction(seq(together(rotateBy(kPlayTurnSec, kPlayTurnDegrees), scaleTo(kPlayTurnSec, 1)),
                         repeatForever(rotateBy(kPlayTurnSec, kPlayTurnDegrees))));
}

bool Scene_Home::isBonusDue() const {
    // The range tests shield the table lookup: a negative count, or 7 and more, ends the
    // expression before the array is read, and no bonus is due.
    return bonusesCollected_ >= 0 && bonusesCollected_ < kBonusCount &&
           bonusCounter_ == kBonusThresholds[bonusesCollected_];
}

// --- Handlers ------------------------------------------------------------------------------------

// The back key toggles the exit dialog, at most once a second.
void Scene_Home::onBackKey() {
    // The lock covers opening and closing alike and is lifted by an action on the layer. The
    // dialog's no button does not pass through it.
    if (backLocked_) return;
    backLocked_ = true;
    audio().playEffect(kClick);
    setExitDialogShown(!dialogShown_);
    runAction(seq(delay(kBackLockSec), call([this] { backLocked_ = false; })));
}

// While the dialog is open the screen's own buttons under it take no touches.
void Scene_Home::setExitDialogShown(bool shown) {
    dim_->setVisible(shown);
    panel_->setVisible(shown);
    dialogMenu_->setVisible(shown);
    mainMenu_->setEnabled(!shown);
    soundMenu_->setEnabled(!shown);
    dialogShown_ = shown;
}

// --- Callbacks -----------------------------------------------------------------------------------

void Scene_Home::eventHandler(Node* sender) {
    audio().playEffect(kClick);
    if (sender == play_) {
        // Drops the rest of the entrance sequence, so its remaining letter and button calls do not
        // run while the scene is being replaced.
        stopAllActions();
        unscheduleAll();
        auto next = isBonusDue() ? Scene_DailyBonus::createScene() : Scene_Selection::createScene();
        Director::get().replaceScene(std::move(next), kFadeSec);
    } else if (sender == rate_) {
        privateMessage("rateUs");
    } else if (sender == moreGames_) {
        privateMessage("moreGames");
    } else if (sender == album_) {
        stopAllActions();
        unscheduleAll();
        Director::get().replaceScene(Scene_Album::createScene(), kFadeSec);
    }
}

void Scene_Home::menuSoundCallback(Node* sender) {
    audio().playEffect(kClick);
    // The visible button tells the state, so the sender is not needed. The else matters: a
    // separate second test would find the button just shown and switch the sound off again.
    if (soundOff_->isVisible()) {
        setMusicState(1);
        soundOff_->setVisible(false);
        soundOn_->setVisible(true);
        audio().playMusic(kMusic, kOnce);
    } else if (soundOn_->isVisible()) {
        setMusicState(0);
        soundOff_->setVisible(true);
        soundOn_->setVisible(false);
        audio().stopMusic();
    }
}

void Scene_Home::backMenuCallback(Node* sender) {
    audio().playEffect(kClick);
    if (sender == dialogButtons_[kYes]) {
        Director::get().end();
    } else if (sender == dialogButtons_[kNo]) {
        setExitDialogShown(false);
    } else {
        // Button 2 + i sends message i, so dialogButtons_[4] sends "icon3".
        for (int i = 0; i < 4; ++i)
            if (sender == dialogButtons_[kFirstIcon + i]) privateMessage(kIconMessages[i]);
    }
}
