/*
 * Simulates particles on the CPU and draws each as a textured quad. Every late update moves the
 * living ones, drops the expired ones and then emits new ones by burst, by time and by distance
 * travelled. Fractions of a particle are carried from step to step in the `_owed` totals, so the
 * rates hold at any frame rate. Particles live in world or object space, and drawing brings both
 * to world space. `Restart` clears all of this state, and an empty `_lastPosition` marks a system
 * that has not yet taken a step.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace hx {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float PREWARM_STEP = 0.1f;
// Together with the step, this bounds prewarming to 30 simulated seconds.
constexpr int MAX_PREWARM_STEPS = 300;

float Pick(Vec2 range) { return LerpUnclamped(range.x, range.y, Random::Looks().Value()); }

// Reads a curve whose keys are spread evenly over the life. With three keys, a progress of 0.75 is
// position 1.5, halfway between the second and the third. A single key holds throughout.
template <class T>
T Sample(const std::vector<T>& keys, float progress, const T& fallback) {
    if (keys.empty()) return fallback;
    const float position = progress * static_cast<float>(keys.size() - 1);
    const size_t before = std::min(static_cast<size_t>(position), keys.size() - 1);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - static_cast<float>(before));
}

Vec2 Heading(float degrees) { return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)}; }

/// Takes the whole particles out of a running total.
int TakeWhole(float& owed, int limit) {
    const int whole = FloorToInt(owed);
    // Just the fraction is kept: 12.3 with a limit of 10 returns 10 and leaves 0.3, so the surplus
    // is dropped and not emitted later.
    owed = Clamp01(owed - static_cast<float>(whole));
    return std::min(whole, limit);
}

}  // namespace

void ParticleEmission::Describe(Fields& fields) {
    fields("delay", delay)("duration", duration)("looping", looping)("prewarm", prewarm);
    fields("burst", burst)("perSecond", perSecond)("perDistance", perDistance)("maxParticles", maxParticles);
    fields("area", area)("radius", radius)("direction", direction)("speed", speed)("lifetime", lifetime);
    fields("size", size)("rotation", rotation)("spin", spin)("colors", colors);
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    emission.Describe(fields);
    fields("simulationSpeed", simulationSpeed)("sprite", sprite)("worldSpace", worldSpace)("faceCamera", faceCamera);
    fields("alignToVelocity", alignToVelocity)("gravity", gravity)("drag", drag);
    fields("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("colorOverLife", colorOverLife);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Restart();
}

void ParticleSystem::LateUpdate() {
    // Without a last position no step has run since the restart. The first simulated step sets it,
    // so this happens once.
    if (emission.prewarm && !_lastPosition) Prewarm();
    Simulate(Time::Delta() * Pace::Apply(pace, simulationSpeed));
}

void ParticleSystem::Restart() {
    _particles.clear();
    _time = 0;
    _burstsEmitted = 0;
    _owedForTime = 0;
    _owedForDistance = 0;
    // Keeps a move made while disabled from counting as distance travelled, and lets the next
    // update prewarm again.
    _lastPosition.reset();
}

void ParticleSystem::Prewarm() {
    // Covers the upper end of the lifetime range: 2.5 seconds take 25 steps.
    const int steps = std::min(CeilToInt(emission.lifetime.y / PREWARM_STEP), MAX_PREWARM_STEPS);
    for (int step = 0; step < steps; ++step) Simulate(PREWARM_STEP);
}

void ParticleSystem::Simulate(float seconds) {
    // Nothing moves or is emitted while time stands still.
    if (!(seconds > 0)) return;
    // Older particles move before new ones are emitted, as `Emit` advances the new ones by their
    // own share of the step.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const Mat4 toWorld = GetTransform().LocalToWorld();
    // Judged before the clock advances, so the step that crosses the end still emits. The burst
    // count lets a system whose duration is zero, or shorter than one step, give its burst once.
    const bool hadEnded = !emission.looping && _time >= emission.delay + emission.duration && _burstsEmitted > 0;
    _time += seconds;
    if (!hadEnded && _time >= emission.delay) {
        EmitOverTime(seconds, toWorld);
        EmitOverDistance(toWorld);
    }
    // Also kept up during the delay, so the way covered until then emits nothing afterwards.
    _lastPosition = Vec3(toWorld[3]);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Dividing by the drag slows a particle without ever turning it round, however long the step:
    // a drag of 2 over half a second halves the speed. The position below uses the new velocity.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

void ParticleSystem::EmitOverTime(float seconds, const Mat4& toWorld) {
    const bool repeats = emission.looping && emission.duration > 0;
    // The first cycle begins with the delay's end. With a duration of 2, 5 seconds after the delay
    // the third cycle has begun.
    const int cyclesBegun = 1 + (repeats ? FloorToInt((_time - emission.delay) / emission.duration) : 0);
    if (cyclesBegun > _burstsEmitted) {
        // Set to the count, not raised by one: a long step that skips over several cycles gives
        // one burst.
        _burstsEmitted = cyclesBegun;
        for (int i = 0; i < std::min(emission.burst, emission.maxParticles); ++i) Emit(toWorld, 0);
    }

    _owedForTime += emission.perSecond * seconds;
    const int count = TakeWhole(_owedForTime, emission.maxParticles);
    // Spreads the births over the step, oldest first, so that a slow frame shows no clumps: four
    // particles in 0.2 seconds start with ages of 0.15, 0.1, 0.05 and 0.
    for (int i = count - 1; i >= 0; --i) Emit(toWorld, seconds * static_cast<float>(i) / static_cast<float>(count));
}

void ParticleSystem::EmitOverDistance(const Mat4& toWorld) {
    // The first step has nowhere to measure from.
    if (emission.perDistance <= 0 || !_lastPosition) return;
    const Vec3 position(toWorld[3]);
    _owedForDistance += emission.perDistance * Distance(*_lastPosition, position);
    const int count = TakeWhole(_owedForDistance, emission.maxParticles);

    Mat4 onTheWay = toWorld;
    for (int i = 1; i <= count; ++i) {
        // Moves the origin alone and keeps the current rotation and scale. The last particle lands
        // on the present position. In object space `Emit` ignores this matrix.
        onTheWay[3] = Vec4(Lerp(*_lastPosition, position, static_cast<float>(i) / static_cast<float>(count)), 1);
        Emit(onTheWay, 0);
    }
}

void ParticleSystem::Emit(const Mat4& toWorld, float age) {
    // The cap holds for bursts, time and distance together.
    if (ParticleCount() >= emission.maxParticles) return;

    constexpr Vec2 CENTRED(-0.5f, 0.5f);
    const Vec3 heading(Heading(Pick(emission.direction)), 0);
    Particle particle{};
    particle.position = emission.area * Vec3{Pick(CENTRED), Pick(CENTRED), Pick(CENTRED)};
    // Position offset and velocity share one heading, so particles fly outwards from the rim they
    // start on.
    particle.position += heading * Pick(emission.radius);
    particle.velocity = heading * Pick(emission.speed);
    particle.size = Pick(emission.size);
    particle.rotation = Pick(emission.rotation);
    particle.spin = Pick(emission.spin);
    particle.lifetime = Pick(emission.lifetime);
    if (!emission.colors.empty()) {
        particle.color = emission.colors[Random::Looks().Range(0, static_cast<int>(emission.colors.size()))];
    }
    if (worldSpace) {
        particle.position = TransformPoint(toWorld, particle.position);
        // A w of 0 leaves out the translation, which must not add to a velocity.
        particle.velocity = Vec3(toWorld * Vec4(particle.velocity, 0));
    }

    Move(particle, age);
    // A particle that would already have expired is not kept. This also guarantees a lifetime
    // above zero, by which drawing divides.
    if (particle.age < particle.lifetime) _particles.push_back(particle);
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (_particles.empty()) return;

    const Mat4 toWorld = GetTransform().LocalToWorld();
    const Mat4 fromSimulation = worldSpace ? Mat4(1) : toWorld;
    // The quads lie in the camera's plane or in the object's own.
    const Mat4 plane = faceCamera ? context.camera.GetTransform().LocalToWorld() : toWorld;
    const Vec3 right = Normalize(Vec3(plane[0]));
    const Vec3 up = Normalize(Vec3(plane[1]));

    const Sprite& picture = sprite ? *sprite : Sprite::White();
    const Rect bounds = picture.LocalRect();
    const Quad shape = MakeQuad(bounds, picture.Region(), COLOR_WHITE);
    // Makes a particle of size 1 as wide as the object's y axis is long, whatever the sprite's
    // width; the height follows the sprite's proportions. This scale applies to particles in world
    // space too.
    const float scale = Length(Vec3(toWorld[1])) / bounds.width;

    // Keeps its memory between draws. Each quad starts as the sprite's own shape, whose corner
    // positions serve below as offsets from the particle's centre.
    thread_local std::vector<Quad> quads;
    quads.assign(_particles.size(), shape);
    for (size_t i = 0; i < _particles.size(); ++i) {
        const Particle& particle = _particles[i];
        const float progress = particle.age / particle.lifetime;
        Color color = particle.color * Sample(colorOverLife, progress, COLOR_WHITE);
        color.a *= Sample(alphaOverLife, progress, 1.0f);

        float rotation = particle.rotation;
        if (alignToVelocity) {
            const Vec3 velocity(fromSimulation * Vec4(particle.velocity, 0));
            // Adds the direction of flight as seen in the quad's plane, so at a rotation of 0 the
            // sprite's +x side leads.
            rotation += std::atan2(glm::dot(velocity, up), glm::dot(velocity, right)) * RAD_TO_DEG;
        }
        const Vec2 turn = Heading(rotation) * (scale * particle.size * Sample(sizeOverLife, progress, 1.0f));
        const Vec3 xAxis = right * turn.x + up * turn.y;
        // The x axis turned by a further 90 degrees: at a rotation of 90, x points along `up` and
        // y against `right`.
        const Vec3 yAxis = up * turn.x - right * turn.y;
        const Vec3 centre = TransformPoint(fromSimulation, particle.position);
        for (Vertex& corner : quads[i]) {
            corner.position = centre + xAxis * corner.position.x + yAxis * corner.position.y;
            corner.color = color;
        }
    }
    // The corners are in world space by now, hence the identity matrix.
    context.list.DrawQuads(*picture.Region().texture, quads, Mat4(1), context.look);
}

}  // namespace hx
