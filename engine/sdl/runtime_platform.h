#pragma once
// Where the platform around the runtime differs from a desktop's. A desktop leaves all of it as
// it is; a browser keeps the store in its own storage, opens links in a new tab, takes a page
// losing focus for nothing (only a hidden page is in the background), and has neither threads nor
// a pictures folder.
#include <functional>
#include <string>

namespace engine::sdl {

struct RuntimePlatform {
    // Runs after each commit that reached the store's file (a group is one commit), and once a
    // photo's files and row are in place or gone: the browser writes its persistent copy back then.
    std::function<void()> afterStoreCommit;
    // Opens a link the host's allow-list passed; false when it could not. Empty: SDL's opener.
    std::function<bool(const std::string& url)> openLink;
    // Whether a window losing focus sends the game to the background.
    bool focusLossIsBackground = true;
    // Whether slow work (photos, the store's last good copy) may run on a thread of its own;
    // without, the platform calls Runtime::saveLastGoodIfDue() when it is idle.
    bool hasThreads = true;
    // Whether photos may be copied to the user's pictures folder.
    bool hasPicturesFolder = true;
};

}  // namespace engine::sdl
