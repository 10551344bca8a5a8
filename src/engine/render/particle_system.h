#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/pace.h"

namespace hx {

/// When particles are born and how they start. Shapes and angles lie in the object's xy plane, with 0 degrees along x.
/// A pair of numbers is a range from which each particle draws its own value.
struct ParticleEmission {
    void Describe(Fields& fields);

    float delay = 0;
    /// Of one cycle, in seconds.
    float duration = 1;
    bool looping = false;
    /// Starts as if it had been running for a lifetime already.
    bool prewarm = false;
    /// Particles at the start of each cycle.
    int burst = 0;
    float perSecond = 0;
    /// Particles for each world unit that the object moves, for trails.
    float perDistance = 0;
    int maxParticles = 200;

    /// Particles start anywhere in a box of this size, and then `radius` away along their direction.
    Vec3 area{0};
    Vec2 radius{0};
    Vec2 direction{0, 360};
    Vec2 speed{0};
    Vec2 lifetime{1};
    /// The width, in world units; the height keeps the sprite's proportions.
    Vec2 size{1};
    Vec2 rotation{0};
    /// Degrees a second.
    Vec2 spin{0};
    /// Each particle takes one of them.
    std::vector<Color> colors;
};

/// Small sprites that are emitted, fly and fade by themselves. It starts afresh whenever it is enabled, so a pooled
/// effect replays when its object is activated again.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    /// Drops every particle and emits from the beginning.
    void Restart();
    /// Advances by `seconds`, whatever the simulation speed.
    void Simulate(float seconds);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// 0 freezes the particles.
    float simulationSpeed = 1;
    /// Multiplies `simulationSpeed` when set.
    std::shared_ptr<const Pace> pace;
    AssetPtr<Sprite> sprite;
    ParticleEmission emission;
    /// Particles stay where they are when the object moves on.
    bool worldSpace = false;
    /// Otherwise particles lie in the object's xy plane.
    bool faceCamera = true;
    /// Turns each particle's x axis the way it flies.
    bool alignToVelocity = false;
    /// An acceleration, in the space in which the particles move.
    Vec3 gravity{0};
    /// The rate at which speed decays, per second.
    float drag = 0;
    /// Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };

    void Move(Particle& particle, float seconds) const;
    void EmitOverTime(float seconds, const Mat4& toWorld);
    void EmitOverDistance(const Mat4& toWorld);
    /// Adds a particle that was born `age` seconds ago, unless there are too many.
    void Emit(const Mat4& toWorld, float age);
    void Prewarm();

    std::vector<Particle> _particles;
    /// Seconds since the restart.
    double _time = 0;
    int _burstsEmitted = 0;
    /// Fractions of a particle that earlier frames left over.
    float _owedForTime = 0;
    float _owedForDistance = 0;
    /// None until the first frame, since a pooled object is placed only after it is activated.
    std::optional<Vec3> _lastPosition;
};

}  // namespace hx
