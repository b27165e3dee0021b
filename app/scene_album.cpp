/*
 * Shows the album's photos as pages of thumbnails and opens one at full size, where it can be
 * deleted or exported after a grown-up's consent. The nodes are built once in init; from then on
 * page_, photos_ and shownId_ decide what they display. Changes to the page or the list go through
 * showPage, which refills the same tiles, so tiles, arrows and page number stay in step. Touches
 * are judged when they end: a swipe turns the page, a tap opens or closes a photo. Leaving sets a
 * flag that page turns and later touches respect.
 */
#include "app/scene_album.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/scene_home.h"
#include "bridge/parental_gate.h"
#include "engine/core/action.h"
#include "engine/core/color_rect.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/services/audio.h"
#include "kit/words.h"

using namespace engine;

namespace {

constexpr Point kCentre = engine::kCanvasCentre;
constexpr std::string_view kClick = "m_click.mp3";
constexpr std::string_view kPageSound = "m_btn.mp3";
constexpr float kFadeSec = 1.0f;

// Background and title.
constexpr std::string_view kBackground = "sa_bg.jpg";
constexpr std::string_view kTitle = "sa_title.png";
constexpr Point kTitleAt{370, 1000};

// The page: three rows of three framed thumbnails, newest first from the top left.
constexpr std::string_view kFrame = "sa_frame.png";
constexpr std::string_view kBroken = "sa_broken.png";
constexpr Size kTileBox{160, 274};  // a thumbnail's size: a quarter of the canvas
constexpr float kTileScale = 0.85f;
constexpr float kColumnX[3] = {112, 320, 528};
constexpr float kRowY[3] = {800, 538, 276};
constexpr float kSlideSec = 0.25f;
constexpr std::string_view kEmpty = "sa_empty.png";
constexpr Point kEmptyAt{320, 560};

// Buttons: home at the top left, the page arrows on the floor with the page number between.
struct Button {
    std::string_view normal, pressed;
    Point at;
};
constexpr Button kHome{"sa_btn_home.png", "sa_btn_home_p.png", {72, 1004}};
constexpr Button kLeft{"sa_btn_left.png", "sa_btn_left_p.png", {86, 78}};
constexpr Button kRight{"sa_btn_right.png", "sa_btn_right_p.png", {554, 78}};
constexpr std::string_view kFont = "f_MarkerFelt.ttf";
constexpr Point kPageLabelAt{320, 78};
constexpr float kPageLabelSize = 40;
constexpr Color3 kInk{126, 91, 214};

// Swipes: far enough, and more across than up or down; a tap moves less than this.
constexpr float kSwipeMin = 70;
// A movement from 24 up to 70 units is neither a tap nor a swipe and does nothing.
constexpr float kTapSlop = 24;

// The photo at full size, with the grown-ups' buttons in the bottom corners.
constexpr int kViewerZ = 100;
constexpr Button kDelete{"sa_btn_delete.png", "sa_btn_delete_p.png", {80, 80}};
constexpr Button kSave{"sa_btn_save.png", "sa_btn_save_p.png", {560, 80}};
constexpr Point kSavedLineAt{320, 170};
constexpr float kSavedLineSize = 20;
constexpr float kSavedLineSec = 4.0f;
constexpr Color4 kSavedBand{255, 255, 255, 220};
// The line a grown-up reads after saving, in the game's language: the words, then the place.
struct SavedWords {
    std::string_view language;  // "" is English
    // Each phrase ends in a space because the place or the error text is appended directly.
    std::string_view saved, notSaved;
};
// The English row must stay first: saveShown takes its log text from index 0.
constexpr SavedWords kSavedWords[] = {
    {"", "Photo saved to ", "The photo could not be saved: "},
    {"es", "Foto guardada en ", "No se pudo guardar la foto: "},
    {"fr", "Photo enregistrée dans ", "La photo n'a pas pu être enregistrée : "},
    {"de", "Foto gespeichert in ", "Das Foto konnte nicht gespeichert werden: "},
    {"pt", "Foto salva em ", "Não foi possível salvar a foto: "},
};

std::unique_ptr<MenuItemImage> button(const Button& b, MenuCallback callback) {
    auto item = MenuItemImage::create(b.normal, b.pressed, std::move(callback));
    item->setPosition(b.at);
    return item;
}

// The scale that fits a picture into the tile's box (a damaged thumbnail may be any size).
float fitScale(const Texture& t) {
    // A picture without a usable size would divide by zero below, so it gets the plain tile scale.
    if (t.size.width <= 0 || t.size.height <= 0) return kTileScale;
    // The smaller ratio keeps the whole picture inside the box: 320 by 548 gives 0.5 both ways,
    // and with kTileScale 0.425.
    return kTileScale * std::min(kTileBox.width / t.size.width, kTileBox.height / t.size.height);
}

}  // namespace

std::unique_ptr<Scene> Scene_Album::createScene() { return sceneWithLayer<Scene_Album>(); }

bool Scene_Album::init() {
    if (!Layer::init()) return false;
    // Fetched before the building starts, since buildViewer asks it whether photos can be
    // exported. It may be null; the screen then shows as an empty album.
    album_ = engine::album();
    auto bg = Sprite::create(kBackground);
    bg->setPosition(kCentre);
    addChild(std::move(bg));
    auto title = Sprite::create(kTitle);
    title->setPosition(kTitleAt);
    addChild(std::move(title), 1);
    buildGrid();
    buildButtons();
    buildViewer();

    TouchListener touches;
    // Accepts every touch at its start; its meaning is worked out at the end from the start and
    // end points.
    touches.began = [](const Touch&) { return true; };
    touches.ended = [this](const Touch& t) { onTouchEnded(t.startLocation, t.location); };
    addTouchListener(std::move(touches));
    addKeyListener({[this](Key k) {
        if (k == Key::Back) onBackKey();
    }});
    // Comes last because showPage writes to the tiles, the arrows, the page number and the empty
    // picture, which must all exist by then.
    reload();
    return true;
}

void Scene_Album::buildGrid() {
    auto grid = Node::create();
    // Frames and tiles share one parent, so a single action on grid_ slides the whole page.
    grid_ = addChild(std::move(grid), 2);
    for (int i = 0; i < kPerPage; ++i) {
        auto frame = Sprite::create(kFrame);
        frame->setPosition(tilePoint(i));
        frame->setScale(kTileScale);
        frames_[i] = grid_->addChild(std::move(frame));
        auto tile = Sprite::create(kBroken);
        tile->setPosition(tilePoint(i));
        tile->setScale(kTileScale);
        tiles_[i] = grid_->addChild(std::move(tile), 1);
    }
    auto empty = Sprite::create(kEmpty);
    empty->setPosition(kEmptyAt);
    empty_ = addChild(std::move(empty), 2);
}

void Scene_Album::buildButtons() {
    auto menu = Menu::create();
    // The menu takes ownership of the item; the scene keeps only the pointer that addItem returns.
    home_ = menu->addItem(button(kHome, [this](Node*) {
        audio().playEffect(kClick);
        leave();
    }));
    left_ = menu->addItem(button(kLeft, [this](Node*) { turnPage(-1); }));
    right_ = menu->addItem(button(kRight, [this](Node*) { turnPage(1); }));
    addChild(std::move(menu), 5);
    auto label = Label::create("", kFont, kPageLabelSize);
    label->setColor(kInk);
    label->setPosition(kPageLabelAt);
    pageLabel_ = addChild(std::move(label), 5);
}

void Scene_Album::buildViewer() {
    auto viewer = Node::create();
    viewer->setVisible(false);
    viewer_ = addChild(std::move(viewer), kViewerZ);
    viewer_->addChild(ColorRect::create({0, 0, 0, 255}, {kCanvasWidth, kCanvasHeight}));
    auto full = Sprite::create(kBroken);
    full->setPosition(kCentre);
    full_ = viewer_->addChild(std::move(full), 1);
    auto band = ColorRect::create(kSavedBand, {kCanvasWidth, 44});
    // The band reaches from y 148 to 192, so the line at height 22 inside it sits at kSavedLineAt,
    // y 170.
    band->setPosition({0, kSavedLineAt.y - 22});
    auto line = Label::create("", kFont, kSavedLineSize);
    line->setColor(kInk);
    line->setPosition({kCanvasWidth / 2, 22});
    // The band itself is not kept in a member: openPhoto and saveShown reach it as the parent of
    // this label, so the label must stay its direct child.
    savedLine_ = band->addChild(std::move(line));
    band->setVisible(false);
    viewer_->addChild(std::move(band), 2);
    auto menu = Menu::create();
    delete_ = menu->addItem(button(kDelete, [this](Node*) {
        audio().playEffect(kClick);
        askGrownUp([this] { deleteShown(); });
    }));
    save_ = menu->addItem(button(kSave, [this](Node*) {
        audio().playEffect(kClick);
        askGrownUp([this] { saveShown(); });
    }));
    save_->setVisible(album_ && album_->canExport());
    viewer_->addChild(std::move(menu), 3);
}

// --- Pages -----------------------------------------------------------------------------------------

Point Scene_Album::tilePoint(int slot) const { return {kColumnX[slot % 3], kRowY[slot / 3]}; }

// Rounds up, and an empty album still counts as one page, which keeps page_ at 0 valid. With nine
// to a page, 9 photos make one page and 10 make two.
int Scene_Album::pageCount() const { return std::max(1, (photoCount() + kPerPage - 1) / kPerPage); }

int Scene_Album::tilesShown() const { return std::clamp(photoCount() - page_ * kPerPage, 0, kPerPage); }

// Gives -1 for a slot outside the page or past the last photo; callers take a negative id as an
// empty slot.
int64_t Scene_Album::photoIdAt(int slot) const {
    const int index = page_ * kPerPage + slot;
    return slot >= 0 && slot < kPerPage && index < photoCount() ? photos_[index].id : -1;
}

void Scene_Album::reload() {
    photos_ = album_ ? album_->photos() : std::vector<Photo>{};
    // Deleting the only photo on the last page leaves page_ too high, so it falls back to the new
    // last page, without a slide.
    showPage(std::min(page_, pageCount() - 1), 0);
}

// Thumbnails are read when their page shows, a page at a time; each was made when its photo was.
void Scene_Album::showPage(int page, int slideFrom) {
    // slideFrom is the side the page enters from, in canvas widths: 1 from the right, -1 from the
    // left, 0 in place.
    page_ = std::clamp(page, 0, pageCount() - 1);
    Camera* cam = engine::camera();
    for (int i = 0; i < kPerPage; ++i) {
        const int64_t id = photoIdAt(i);
        thumbnails_[i] = id >= 0 && cam && album_ ? cam->loadPhoto(album_->thumbnailPath(id)) : nullptr;
        // Marks a slot that has a photo but no readable thumbnail. It stays visible with the
        // broken picture, so the photo can still be opened or deleted.
        placeholder_[i] = id >= 0 && !thumbnails_[i];
        if (thumbnails_[i]) {
            // The tile gets a raw pointer; thumbnails_ holds the texture while the page shows.
            tiles_[i]->setTexture(thumbnails_[i].get());
            tiles_[i]->setScale(fitScale(*thumbnails_[i]));
        } else {
            tiles_[i]->setTexture(kBroken);
            tiles_[i]->setScale(kTileScale);
        }
        tiles_[i]->setVisible(id >= 0);
        frames_[i]->setVisible(id >= 0);
    }
    const bool any = photoCount() > 0;
    empty_->setVisible(!any);
    const bool pages = pageCount() > 1;
    left_->setVisible(pages && page_ > 0);
    right_->setVisible(pages && page_ < pageCount() - 1);
    pageLabel_->setVisible(pages);
    pageLabel_->setString(std::to_string(page_ + 1) + " / " + std::to_string(pageCount()));
    // A quick second turn can come during a slide; the old move is dropped before the grid is
    // placed anew, or both would drive its position.
    grid_->stopAllActions();
    grid_->setPosition({static_cast<float>(slideFrom) * kCanvasWidth, 0});
    if (slideFrom != 0) grid_->runAction(moveTo(kSlideSec, {0, 0}));
}

void Scene_Album::turnPage(int by) {
    const int next = page_ + by;
    // Swipes reach this without the arrows, whose hiding at either end therefore isn't enough to
    // keep the page in range.
    if (leaving_ || next < 0 || next >= pageCount()) return;
    audio().playEffect(kPageSound);
    showPage(next, by);
}

// --- The photo at full size ---------------------------------------------------------------------------

void Scene_Album::openPhoto(int slot) {
    const int64_t id = photoIdAt(slot);
    if (id < 0) return;
    audio().playEffect(kClick);
    Camera* cam = engine::camera();
    fullTexture_ = cam && album_ ? cam->loadPhoto(album_->photoPath(id)) : nullptr;
    fullPlaceholder_ = !fullTexture_;
    if (fullTexture_) {
        full_->setTexture(fullTexture_.get());
        full_->setScale(std::min(kCanvasWidth / fullTexture_->size.width, kCanvasHeight / fullTexture_->size.height));
    } else {
        full_->setTexture(kBroken);
        full_->setScale(kCanvasWidth / kTileBox.width);
    }
    // Hides a message left over from the photo viewed before.
    savedLine_->parent()->setVisible(false);
    shownId_ = id;
    viewer_->setVisible(true);
}

void Scene_Album::closePhoto() {
    shownId_ = -1;
    viewer_->setVisible(false);
    // Cancels the timer that hides the save message, which could otherwise cut short the message
    // of the next photo opened.
    viewer_->stopAllActions();
    fullTexture_.reset();
    full_->setTexture(kBroken);
}

void Scene_Album::deleteShown() {
    if (!album_ || shownId_ < 0) return;
    album_->remove(shownId_);
    // Must follow the removal, as closing resets shownId_ to -1. The reload then drops the photo
    // from the page.
    closePhoto();
    reload();
}

void Scene_Album::saveShown() {
    if (!album_ || shownId_ < 0) return;
    std::string error;
    // An empty result means failure, with the reason in error; otherwise it is the place to show.
    const std::string where = album_->exportCopy(shownId_, error);
    const SavedWords& words = wordsFor(kSavedWords);
    // stderr keeps English, as every line of the program's own does.
    const std::string logged = where.empty() ? std::string(kSavedWords[0].notSaved) + error
                                             : std::string(kSavedWords[0].saved) + where;
    std::fprintf(stderr, "album: %s\n", logged.c_str());
    savedLine_->setString(where.empty() ? std::string(words.notSaved) + error : std::string(words.saved) + where);
    Node* band = savedLine_->parent();
    band->setVisible(true);
    // Restarts the four seconds for each save; without it, a second save after three seconds would
    // lose its message one second later.
    viewer_->stopAllActions();
    viewer_->runAction(seq(delay(kSavedLineSec), call([band] { band->setVisible(false); })));
}

// --- Handlers ----------------------------------------------------------------------------------------

void Scene_Album::onTouchEnded(Point start, Point end) {
    if (leaving_) return;
    const Point d = end - start;
    if (isShowingPhoto()) {
        // With a photo open only a tap counts, so a swipe can't turn the page hidden behind it.
        if (std::abs(d.x) < kTapSlop && std::abs(d.y) < kTapSlop) closePhoto();
        return;
    }
    if (std::abs(d.x) >= kSwipeMin && std::abs(d.x) > std::abs(d.y)) {
        turnPage(d.x < 0 ? 1 : -1);  // the finger pulls the next page in from the right
        return;
    }
    if (std::abs(d.x) >= kTapSlop || std::abs(d.y) >= kTapSlop) return;
    // Frame boxes are in grid coordinates, so the grid's offset is taken off the touch. Mid-slide
    // with the grid at x 200, the first tile appears at 312, and a tap there tests as 112.
    for (int i = 0; i < tilesShown(); ++i)
        if (frames_[i]->boundingBox().containsPoint(end - grid_->position())) return openPhoto(i);
}

void Scene_Album::onBackKey() {
    // The first Back only closes the photo; the next one leaves the album.
    if (isShowingPhoto()) return closePhoto();
    leave();
}

void Scene_Album::leave() {
    // The fade lasts a second, in which the home button or Back may be pressed again; the flag
    // keeps the scene from being replaced twice.
    if (leaving_) return;
    leaving_ = true;
    Director::get().replaceScene(Scene_Home::createScene(), kFadeSec);
}
