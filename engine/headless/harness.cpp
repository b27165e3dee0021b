/*
 * Drives a real Director over test services in virtual time. The constructor fills in Services,
 * mostly with pointers to the harness's own members, and hands them to the director; run() then
 * installs a scene. Time moves only through step(), which frame(), tap() and drag() build on, and
 * the recorders stamp their calls from the same clock.
 */
#include "engine/headless/harness.h"

#include <algorithm>

#include "engine/album/album_store.h"
#include "engine/core/timeline.h"

#ifndef ATELIER_ASSET_ROOT
#define ATELIER_ASSET_ROOT "assets"
#endif

namespace engine::headless {

namespace {
// Shared by all harnesses in the process and set back to 0 by each new one.
double harnessTime = 0;
}

Harness::Harness(HarnessOptions options)
    : random(options.seed), calendar(options.today) {
    harnessTime = 0;
    std::string root = options.assetRoot.empty() ? ATELIER_ASSET_ROOT : options.assetRoot;
    // Chosen before the services are built, because the texture source and the asset locator must
    // agree on it.
    std::string language = chooseLanguage(root, options.language);
    if (!options.textures) textures_ = std::make_unique<HeaderTextureSource>(root, language);
    if (!options.text) text_ = std::make_unique<ApproxTextRenderer>();
    Services s;
    s.settings = &settings;
    s.audio = &audio;
    s.host = &host;
    s.random = &random;
    s.calendar = &calendar;
    s.camera = &camera;
    if (!options.albumStore.empty())
        album_ = std::make_unique<photo::AlbumStore>(options.albumStore, photo::AlbumStoreOptions{.ownThread = false, .exportFolder = options.albumCopies});
    s.album = album_.get();
    s.textures = options.textures ? options.textures : textures_.get();
    s.text = options.text ? options.text : text_.get();
    s.assets = AssetLocator(root, language);
    director_ = std::make_unique<Director>(std::move(s));
    auto now = [] { return harnessTime; };
    audio.setClock(now);
    host.setClock(now);
}

Harness::~Harness() {
    // The director goes first, while the services it points to still exist; then the nodes waiting
    // in the timeline are freed.
    director_.reset();
    Timeline::shared().releaseBuried();
}

double Harness::time() const { return harnessTime; }

void Harness::run(std::unique_ptr<Scene> scene) {
    director_->runWithScene(std::move(scene));
    // Apply it now, with no time passing, so the test sees the scene at once.
    director_->tick(0);
}

void Harness::step(float seconds, float dtSec) {
    if (seconds <= 0) {
        director_->tick(0);  // a zero-length frame: what is due now happens now
        return;
    }
    if (dtSec <= 0) dtSec = seconds;  // no frame size: one frame of the whole step, not none for ever
    double target = harnessTime + seconds;
    // The tolerance prevents an extra, vanishingly short frame from rounding error. step(0.25,
    // 0.1) ticks about 0.1, 0.1 and 0.05.
    while (harnessTime < target - 1e-9) {
        double dt = std::min<double>(dtSec, target - harnessTime);
        // The clock moves before the tick, so calls recorded during a frame carry the time of its
        // end.
        harnessTime += dt;
        director_->tick(static_cast<float>(dt));
    }
}

void Harness::down(Point p) { director_->touchBegan(p); }
void Harness::move(Point p) { director_->touchMoved(p); }
void Harness::up(Point p) { director_->touchEnded(p); }

void Harness::tap(Point p) {
    down(p);
    frame();
    up(p);
}

void Harness::drag(Point from, Point to, float seconds) {
    down(from);
    // Rounds to whole frames, at least one: 0.05 s gives 3 frames with moves at 1/3, 2/3 and the
    // full way, and 0 s still gives one move that lands on `to`.
    int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5f));
    for (int i = 1; i <= frames; ++i) {
        frame();
        float t = static_cast<float>(i) / static_cast<float>(frames);
        move(from + (to - from) * t);
    }
    up(to);
}

void Harness::back() { director_->keyReleased(Key::Back); }

Scene* Harness::scene() const { return director_->runningScene(); }

}  // namespace engine::headless
