#pragma once
// Particle effects read from the common .plist emitter description (gravity and radial modes).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/renderer.h"

namespace engine {

struct Texture;

// More particles than this in one effect is a damaged description, not an effect.
inline constexpr int kMaxParticlesLimit = 5000;

// The emitter description as read from the file (angles in degrees, times in seconds).
struct EmitterConfig {
    int maxParticles = 100;
    float duration = -1;  // -1: emits for ever
    float emissionRate = 0;  // particles per second; 0: maxParticles / life
    int emitterType = 0;     // 0 gravity, 1 radial
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;
    float speed = 0, speedVar = 0;
    Point gravity;
    Point sourcePosVar;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    float startSize = 10, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // endSize -1: as start
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    float startColor[4] = {1, 1, 1, 1}, startColorVar[4] = {0, 0, 0, 0};
    float endColor[4] = {1, 1, 1, 0}, endColorVar[4] = {0, 0, 0, 0};
    BlendMode blend = BlendMode::Alpha;
    std::string textureFile;
};

// Reads a .plist emitter file. Returns false with a message naming the file when it is damaged.
bool loadEmitterConfig(const std::string& path, EmitterConfig& out, std::string& error);

// Emits from creation on (stop it to keep it for later). Particles live in canvas points where they
// were born; the emitter's own turn and flip aim new ones, gravity and sizes stay in canvas terms.
class ParticleSystem : public Node {
public:
    ParticleSystem();
    // A missing or damaged file gives an effect that draws nothing (reported once on stderr).
    static std::unique_ptr<ParticleSystem> create(std::string_view plistFile);
    static std::unique_ptr<ParticleSystem> createWithConfig(EmitterConfig config);

    void resetSystem();  // bursts from the start
    void stopSystem();   // ends emission; live particles finish
    bool isActive() const { return active_; }
    int particleCount() const { return count_; }
    const EmitterConfig& config() const { return config_; }

    void update(float dtSec) override;
    bool wantsUpdate() const override { return active_ || count_ > 0; }
    void collectTextures(std::vector<const Texture*>& out) const override {
        if (texture_) out.push_back(texture_);
    }
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

private:
    struct Particle {
        Point pos, startPos, dir;
        float radialAccel, tangentialAccel;
        float radius, deltaRadius, angle, degreesPerSecond;
        float size, deltaSize, rotation, deltaRotation;
        float color[4], deltaColor[4];
        float timeToLive;
    };
    // Emits what the rate owes for the emitting part of this frame, spread along the emitter's
    // path since the last frame so a moving emitter leaves an even trail.
    void emitDuring(float dtSec);
    void spawn(Point at, Point unitDir, bool mirrored, float ageSec);
    void advance(Particle& p, float dtSec) const;
    EmitterConfig config_;
    const Texture* texture_ = nullptr;
    std::vector<Particle> particles_;  // capacity maxParticles, reserved once
    int count_ = 0;
    bool active_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
    Point lastEmitter_;  // canvas point of the emitter at the end of the last emitting frame
    bool hasLastEmitter_ = false;
};

}  // namespace engine
