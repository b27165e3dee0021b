#pragma once
// The headless harness: a real director with in-memory settings, recording audio and host, a
// seeded random source and picture sizes read from the real generated files. Tests build a real
// scene, step virtual time, inject touches and keys, and read what a player or the store sees.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/director.h"
#include "engine/headless/recording.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"

namespace engine::headless {

struct HarnessOptions {
    std::string assetRoot{};  // empty: the build's generated asset set
    uint64_t seed = 1;
    int32_t today = 20260101;  // yyyymmdd for the calendar
    // Real pictures and text instead of sizes only (a benchmark that draws); not owned.
    TextureSource* textures = nullptr;
    TextRenderer* text = nullptr;
    // A real album kept beside this settings file (its pictures in an `album` folder there),
    // written before each photo call returns; empty: no album, so no camera buttons.
    std::string albumStore{};
    std::string albumCopies{};  // where the album saves copies; empty: it offers none
    std::string language{};     // a code or locale, as `--lang` takes it; empty: English
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    MemorySettings settings;
    RecordingAudio audio;
    RecordingHost host;
    Random random;
    FixedCalendar calendar;
    RecordingCamera camera;
    Album* album() const { return album_.get(); }
    Director& director() { return *director_; }

    void run(std::unique_ptr<Scene> scene);  // first scene, at the current time
    // Advances virtual time in frames of dtSec (the last frame shortened to land exactly).
    void step(float seconds, float dtSec = 1.0f / 60);
    void frame(float dtSec = 1.0f / 60) { step(dtSec, dtSec); }
    double time() const;

    void down(Point p);
    void move(Point p);
    void up(Point p);
    void tap(Point p);  // down, one frame, up
    // down at from, a move every frame to `to` over seconds, up.
    void drag(Point from, Point to, float seconds);
    void back();

    Scene* scene() const;  // the running scene
    template <class T>
    T* layer() const {
        Scene* s = scene();
        return s ? s->layerAs<T>() : nullptr;
    }

private:
    std::unique_ptr<TextureSource> textures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<Album> album_;
    std::unique_ptr<Director> director_;
};

}  // namespace engine::headless
