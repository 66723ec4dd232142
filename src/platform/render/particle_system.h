// Particle systems: round particles emitted over time and in bursts from a point, circle or
// cone, with start colour, size, lifetime and speed drawn from ranges, gravity, colour and
// size over lifetime, and trails whose colour runs over the trail's lifetime.
//
// The system restarts when it is switched on (if playOnAwake), as the game's effect objects
// expect: they are created once and switched on for each use. It advances once per frame on
// scaled time (or unscaled, when asked) from the RenderSystem, headless too. With a fixed
// randomSeed two runs emit the same particles; with 0 the seed comes from eng::Random.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace eng {

struct MinMax {
    float min = 1, max = 1;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant is a range of one value
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitShape { Point, Circle, Cone };

class ParticleSystem : public Behaviour<ParticleSystem, Renderer> {
  public:
    ParticleSystem() { AddRole(kRoleAnimatedRenderer); }
    // Main.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    bool worldSpace = true;
    MinMax startLifetime{1};
    MinMax startSpeed{5};
    MinMax startSize{0.2f};
    // Each particle starts with a colour between these two (equal: one colour).
    Color startColor = Color::White(), startColor2 = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    std::uint32_t randomSeed = 0;

    // Emission.
    float rateOverTime = 10;
    struct Burst {
        float time;
        int count;
    };
    std::vector<Burst> bursts;

    // Shape: directions spread around the object's up axis by angle (degrees, cone) or all
    // around (circle); positions within radius of the centre.
    EmitShape shape = EmitShape::Cone;
    float angle = 25;
    float radius = 0;

    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    float endSizeFactor = 1;  // size multiplier at the end of life (linear from 1)
    float drag = 0;           // fraction of speed lost per second

    // Trails: a ribbon behind each particle, lasting trailLifetime (fraction of the
    // particle's lifetime), coloured by trailColor over the trail's length.
    bool trailsEnabled = false;
    float trailLifetime = 0.3f;
    Gradient trailColor;
    float trailWidth = 1;  // fraction of the particle's size
    bool trailInheritsParticleColor = true;

    void Play();
    // Stops emitting; clear also removes live particles.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    // Advances by dt seconds (what the RenderSystem does each frame).
    void Simulate(float dt);

    Rect2 bounds() const override;
    void Draw(RenderContext& ctx) override;
    void Advance(float deltaTime, float unscaledDeltaTime) override;

    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size = 0, lifetime = 1, age = 0;
        std::vector<Vec2> trail;       // oldest first
        std::vector<float> trailAges;  // seconds since each trail point
    };
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void OnEnable() override;

  private:
    float Next01();
    float Sample(MinMax r) { return r.min + (r.max - r.min) * Next01(); }
    void Spawn();
    void Seed();

    std::vector<Particle> particles_;
    std::uint64_t rng_ = 0;
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
    std::vector<Vec2> pts_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace eng
