// Particle simulation and drawing. Particles live in canvas points from the moment they are born,
// so an emitter that moves (a finger's trail, a tool in the hand) leaves them behind.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <set>

#include "engine/core/director.h"
#include "engine/core/texture.h"
#include "engine/services/random.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Farther than a finger drags in one frame: the emitter was put somewhere else, not moved there.
constexpr float kJumpPoints = 160;

// -1 .. 1 from the game's one random source, so seeded runs repeat.
float spread() {
    static Random fallback;  // only without a director (tools, bare tests)
    Random& rng = Director::exists() && Director::get().services().random ? random() : fallback;
    return static_cast<float>(rng.rand() / 2147483647.0 * 2 - 1);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A damaged effect is told once per file, not once per scene that uses it.
void reportOnce(const std::string& what) {
    static std::set<std::string> reported;
    if (reported.insert(what).second) std::cerr << "particle effect not shown: " << what << "\n";
}

}  // namespace

ParticleSystem::ParticleSystem() { scheduleUpdate(); }

std::unique_ptr<ParticleSystem> ParticleSystem::create(std::string_view plistFile) {
    std::string path(plistFile);
    if (Director::exists()) {
        auto found = Director::get().services().assets.resolve(plistFile);
        if (!found) {
            reportOnce(path + ": no such file in the assets");
            return std::make_unique<ParticleSystem>();
        }
        path = *found;
    }
    EmitterConfig config;
    std::string error;
    if (!loadEmitterConfig(path, config, error)) {
        reportOnce(error);
        return std::make_unique<ParticleSystem>();
    }
    return createWithConfig(std::move(config));
}

std::unique_ptr<ParticleSystem> ParticleSystem::createWithConfig(EmitterConfig config) {
    auto system = std::make_unique<ParticleSystem>();
    config.maxParticles = std::clamp(config.maxParticles, 0, kMaxParticlesLimit);
    if (config.emissionRate <= 0 && config.life > 0) config.emissionRate = static_cast<float>(config.maxParticles) / config.life;
    system->config_ = std::move(config);
    // The whole pool up front: emitting and dying only move particles within it.
    system->particles_.resize(static_cast<size_t>(system->config_.maxParticles));
    if (Director::exists() && Director::get().services().textures && !system->config_.textureFile.empty())
        system->texture_ = Director::get().services().textures->texture(system->config_.textureFile);
    system->resetSystem();
    return system;
}

void ParticleSystem::resetSystem() {
    count_ = 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    hasLastEmitter_ = false;  // it may have been moved while stopped: no streak from the old place
    active_ = !particles_.empty();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    hasLastEmitter_ = false;
}

void ParticleSystem::update(float dtSec) {
    if (dtSec <= 0 || (!active_ && count_ == 0)) return;
    for (int i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.timeToLive -= dtSec;
        if (p.timeToLive <= 0) {
            p = particles_[--count_];  // order does not matter; keep the live ones packed
            continue;
        }
        advance(p, dtSec);
        ++i;
    }
    if (active_) emitDuring(dtSec);
}

void ParticleSystem::emitDuring(float dtSec) {
    // A finite emission ends inside this frame: emit only for the part before its end.
    float emitSec = dtSec;
    if (config_.duration >= 0) emitSec = std::clamp(config_.duration - elapsed_, 0.0f, dtSec);
    elapsed_ += dtSec;

    const Affine world = nodeToWorldTransform();
    const Point here = world.apply({0, 0});
    Point from = hasLastEmitter_ ? lastEmitter_ : here;
    if (std::hypot(here.x - from.x, here.y - from.y) > kJumpPoints) from = here;
    lastEmitter_ = here;
    hasLastEmitter_ = true;
    // The emitter's own turn (and flip) points the effect: a tool rotated 180 sprays the other way.
    // (1, 0) through the linear part, normalised; a zero scale keeps the file's direction.
    Point unitDir{world.a, world.b};
    float length = std::hypot(unitDir.x, unitDir.y);
    unitDir = length > 1e-6f ? unitDir * (1 / length) : Point{1, 0};
    const bool mirrored = world.a * world.d - world.b * world.c < 0;

    const int capacity = static_cast<int>(particles_.size());
    if (config_.emissionRate > 0 && emitSec > 0) {
        const float interval = 1 / config_.emissionRate;
        emitCounter_ += emitSec;
        while (emitCounter_ >= interval && count_ < capacity) {
            emitCounter_ -= interval;
            // Born this long before the end of the frame, at that point of the emitter's path.
            float ageSec = std::min(emitCounter_ + (dtSec - emitSec), dtSec);
            float along = 1 - ageSec / dtSec;
            spawn(from + (here - from) * along, unitDir, mirrored, ageSec);
        }
        // A full pool does not bank a burst for when it drains.
        if (count_ >= capacity) emitCounter_ = std::min(emitCounter_, interval);
    }
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
}

void ParticleSystem::spawn(Point at, Point unitDir, bool mirrored, float ageSec) {
    const EmitterConfig& c = config_;
    Particle& p = particles_[count_++];
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * spread());
    const float invLife = p.timeToLive > 0 ? 1 / p.timeToLive : 0;

    p.startPos = at;
    p.pos = at + Point{c.sourcePosVar.x * spread(), c.sourcePosVar.y * spread()};

    for (int i = 0; i < 4; ++i) {
        float start = clamp01(c.startColor[i] + c.startColorVar[i] * spread());
        float end = clamp01(c.endColor[i] + c.endColorVar[i] * spread());
        p.color[i] = start;
        p.deltaColor[i] = (end - start) * invLife;
    }

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    float endSize = c.endSize == -1 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * spread());
    p.deltaSize = (endSize - p.size) * invLife;

    p.rotation = c.startSpin + c.startSpinVar * spread();
    float endSpin = c.endSpin + c.endSpinVar * spread();
    p.deltaRotation = (endSpin - p.rotation) * invLife;

    // The file's angle is counter-clockwise from +x; turn it by the emitter's direction.
    float fileAngle = (c.angle + c.angleVar * spread()) * kRadiansPerDegree;
    if (mirrored) fileAngle = -fileAngle;
    float emitterAngle = std::atan2(unitDir.y, unitDir.x);
    float radians = fileAngle + emitterAngle;

    if (c.emitterType == 0) {
        float speed = c.speed + c.speedVar * spread();
        p.dir = Point{std::cos(radians), std::sin(radians)} * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
    } else {
        float startRadius = c.maxRadius + c.maxRadiusVar * spread();
        float endRadius = c.minRadius + c.minRadiusVar * spread();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * invLife;
        p.angle = radians / kRadiansPerDegree;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * spread()) * (mirrored ? -1 : 1);
    }
    if (ageSec > 0) {
        p.timeToLive -= ageSec;
        if (p.timeToLive <= 0) {
            --count_;
            return;
        }
    }
    advance(p, ageSec);
}

void ParticleSystem::advance(Particle& p, float dtSec) const {
    if (config_.emitterType == 0) {
        Point offset = p.pos - p.startPos;
        float distance = std::hypot(offset.x, offset.y);
        Point radial = distance > 0 ? offset * (1 / distance) : Point{};
        Point tangential{-radial.y, radial.x};  // counter-clockwise about the birth point
        Point accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        p.dir = p.dir + accel * dtSec;
        p.pos = p.pos + p.dir * dtSec;
    } else {
        p.angle += p.degreesPerSecond * dtSec;
        p.radius += p.deltaRadius * dtSec;
        float radians = p.angle * kRadiansPerDegree;
        p.pos = p.startPos + Point{std::cos(radians), std::sin(radians)} * p.radius;
    }
    p.size = std::max(0.0f, p.size + p.deltaSize * dtSec);
    p.rotation += p.deltaRotation * dtSec;
    for (int i = 0; i < 4; ++i) p.color[i] += p.deltaColor[i] * dtSec;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& /*world*/, uint8_t opacity) {
    if (!texture_ || count_ == 0 || texture_->size.width <= 0) return;
    const Size picture = texture_->size;
    const Color3 nodeColor = color();
    TextureDraw d;
    d.texture = texture_;
    d.source = Rect{{0, 0}, picture};
    d.blend = config_.blend;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        int alpha = static_cast<int>(std::lround(clamp01(p.color[3]) * opacity));
        if (alpha == 0 || p.size <= 0) continue;
        d.opacity = static_cast<uint8_t>(alpha);
        auto channel = [](float v, uint8_t node) {
            return static_cast<uint8_t>(std::lround(clamp01(v) * node));
        };
        d.tint = {channel(p.color[0], nodeColor.r), channel(p.color[1], nodeColor.g),
                  channel(p.color[2], nodeColor.b)};
        // Centre the picture on the particle, scaled to its size and turned clockwise by its spin.
        float scale = p.size / picture.width;
        float radians = p.rotation * kRadiansPerDegree;
        float cs = std::cos(radians) * scale, sn = std::sin(radians) * scale;
        Affine t{cs, -sn, sn, cs, 0, 0};
        Point half{picture.width / 2, picture.height / 2};
        t.tx = p.pos.x - (t.a * half.x + t.c * half.y);
        t.ty = p.pos.y - (t.b * half.x + t.d * half.y);
        d.toCanvas = t;
        renderer.drawTexture(d);
    }
}

}  // namespace engine
