#pragma once
// The photo album: the photos the child took, as thumbnails, newest first, nine to a page. A
// swipe or the arrow buttons turn the pages; a tap on a photo shows it at full size, and a tap or
// the back key returns. Behind the grown-ups' gate: delete the photo shown, and (where the
// platform offers it) save a copy to the user's pictures folder. A photo whose file is missing or
// damaged shows a placeholder. The back key or the home button leave for the home screen.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/services/album.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
struct Texture;
}  // namespace engine

class Scene_Album : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    static constexpr int kPerPage = 9;

    // --- What tests look at --------------------------------------------------------------------
    int photoCount() const { return static_cast<int>(photos_.size()); }
    int pageCount() const;
    int page() const { return page_; }
    int tilesShown() const;
    engine::Sprite* tile(int slot) const { return tiles_[slot]; }  // the picture of slot 0..8
    bool isPlaceholder(int slot) const { return placeholder_[slot]; }
    int64_t photoIdAt(int slot) const;  // -1 for an empty slot
    engine::Point tilePoint(int slot) const;
    bool isShowingPhoto() const { return shownId_ >= 0; }
    int64_t shownPhotoId() const { return shownId_; }
    engine::Sprite* fullPhoto() const { return full_; }
    bool isFullPlaceholder() const { return fullPlaceholder_; }
    engine::Sprite* emptyPicture() const { return empty_; }
    engine::MenuItemImage* leftButton() const { return left_; }
    engine::MenuItemImage* rightButton() const { return right_; }
    engine::MenuItemImage* homeButton() const { return home_; }
    engine::MenuItemImage* deleteButton() const { return delete_; }
    engine::MenuItemImage* saveButton() const { return save_; }
    engine::Label* savedLine() const { return savedLine_; }

private:
    // Building.
    void buildGrid();
    void buildButtons();
    void buildViewer();
    // Pages.
    void reload();
    void showPage(int page, int slideFrom);  // slideFrom: -1 from the left, 1 from the right, 0 in place
    void turnPage(int by);
    // The photo at full size.
    void openPhoto(int slot);
    void closePhoto();
    void deleteShown();
    void saveShown();
    // Handlers.
    void onTouchEnded(engine::Point start, engine::Point end);
    void onBackKey();
    void leave();

    engine::Album* album_ = nullptr;
    std::vector<engine::Photo> photos_;
    int page_ = 0;
    int64_t shownId_ = -1;
    bool leaving_ = false;

    engine::Node* grid_ = nullptr;
    std::array<engine::Sprite*, kPerPage> frames_{};
    std::array<engine::Sprite*, kPerPage> tiles_{};
    std::array<bool, kPerPage> placeholder_{};
    std::array<std::shared_ptr<const engine::Texture>, kPerPage> thumbnails_{};  // this page's
    engine::Sprite* empty_ = nullptr;
    engine::Label* pageLabel_ = nullptr;
    engine::MenuItemImage* left_ = nullptr;
    engine::MenuItemImage* right_ = nullptr;
    engine::MenuItemImage* home_ = nullptr;

    engine::Node* viewer_ = nullptr;
    engine::Sprite* full_ = nullptr;
    std::shared_ptr<const engine::Texture> fullTexture_;
    bool fullPlaceholder_ = false;
    engine::MenuItemImage* delete_ = nullptr;
    engine::MenuItemImage* save_ = nullptr;
    engine::Label* savedLine_ = nullptr;
};
