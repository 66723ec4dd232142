/*
 * Emits, moves and draws round particles with their trails. Simulate is the frame step, reached
 * through Advance: it runs the emission clock, spawns what is due, then ages, moves and removes
 * the live particles. Those finish their lives after emission stops, because that loop does not
 * depend on playing_. Random choices come from rng_, so the order of the draws in Spawn decides
 * what a fixed seed produces.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/core/random.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr std::size_t kTrailPoints = 10;
}  // namespace

void ParticleSystem::Seed() {
    std::uint64_t s = randomSeed != 0 ? randomSeed : Random::NextBits();
    rng_ = s * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    // Next01 only shifts, xors and multiplies, so a state of 0 would give 0 for ever; Emit also
    // reads 0 as not seeded yet.
    if (rng_ == 0) rng_ = 1;
}

float ParticleSystem::Next01() {
    // xorshift64*: cheap and the same on every machine.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    std::uint64_t v = rng_ * 2685821657736338717ull;
    return static_cast<float>(v >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::OnEnable() {
    // Effect objects are switched on for each use: start again from the beginning.
    if (playOnAwake) {
        particles_.clear();
        Play();
    }
}

void ParticleSystem::Play() {
    // A call while the clock is still inside duration changes nothing; otherwise the clock
    // restarts and the generator is reseeded. Live particles stay either way.
    if (!playing_ || time_ >= duration) {
        time_ = 0;
        emitCarry_ = 0;
        nextBurst_ = 0;
        Seed();
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (rng_ == 0) Seed();
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float base = 90;  // along the object's up axis
    float spread = shape == EmitShape::Circle ? 180.0f : shape == EmitShape::Cone ? angle : 0.0f;
    float dirDeg = base + (Next01() * 2 - 1) * spread;
    Vec2 dir{std::cos(dirDeg * kDeg2Rad), std::sin(dirDeg * kDeg2Rad)};
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // and that inner disc holds a quarter of the area.
    float r = radius * std::sqrt(Next01());
    float a = Next01() * 360.0f * kDeg2Rad;
    Vec2 offset = shape == EmitShape::Point ? Vec2{} : Vec2{std::cos(a) * r, std::sin(a) * r};
    // The floor keeps Draw from dividing age by zero.
    p.lifetime = std::max(0.01f, Sample(startLifetime));
    float speed = Sample(startSpeed);
    p.size = Sample(startSize);
    p.color = Color::Lerp(startColor, startColor2, Next01());
    if (worldSpace) {
        const Transform& t = transform();
        Vec3 s = t.lossyScale();
        p.position = t.TransformPoint(offset);
        // Scale can bend or mirror the direction, but normalising before the multiplication keeps
        // it out of the speed.
        p.velocity = Vec2{dir.x * s.x, dir.y * s.y}.Rotated(t.rotation()).Normalized() * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(std::move(p));
}

void ParticleSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    Simulate(useUnscaledTime ? unscaledDeltaTime : deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        float before = time_;
        time_ += dt;
        // The loop stops at the first burst not yet due, so bursts must be listed by rising time.
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
            if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
        // Fractions carry over: at 10 per second and steps of 0.25 s, 2.5 emits 2, then 0.5 + 2.5
        // emits 3.
        emitCarry_ += rateOverTime * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        if (time_ >= duration) {
            if (looping) {
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    float trailSeconds = 0;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        // Without the clamp, drag 4 over a step of 0.5 s would give a factor of -1 and reverse the
        // particle.
        if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
        if (trailsEnabled) {
            trailSeconds = trailLifetime * p.lifetime;
            for (auto& a : p.trailAges) a += dt;
            // Stored before the move, so the newest trail point lies one step behind; Draw adds
            // the present position as the head.
            p.trail.push_back(p.position);
            p.trailAges.push_back(0);
            // Points are oldest first, so those too old or beyond kTrailPoints form a prefix, cut
            // alike from both lists to keep them paired.
            std::size_t drop = 0;
            while (drop < p.trailAges.size() &&
                   (p.trailAges[drop] > trailSeconds || p.trail.size() - drop > kTrailPoints))
                ++drop;
            p.trail.erase(p.trail.begin(), p.trail.begin() + static_cast<std::ptrdiff_t>(drop));
            p.trailAges.erase(p.trailAges.begin(), p.trailAges.begin() + static_cast<std::ptrdiff_t>(drop));
        }
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Rect2 ParticleSystem::bounds() const {
    Vec3 c = transform().position();
    Rect2 r{{c.x, c.y}, {c.x, c.y}};
    Affine2 m = worldSpace ? Affine2{} : LocalToWorld();
    for (auto& p : particles_) {
        Vec2 q = m.Apply(p.position);
        r.Encapsulate(q - Vec2{p.size, p.size});
        r.Encapsulate(q + Vec2{p.size, p.size});
    }
    return r;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    Affine2 m = worldSpace ? ctx.worldToDevice : ctx.worldToDevice * LocalToWorld();
    for (auto& p : particles_) {
        float life = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetimeEnabled) c = c * colorOverLifetime.Evaluate(life);
        float size = p.size * math::Lerp(1, endSizeFactor, life);
        if (trailsEnabled && p.trail.size() >= 2) {
            float trailSeconds = std::max(trailLifetime * p.lifetime, 1e-4f);
            pts_.assign(p.trail.begin(), p.trail.end());
            pts_.push_back(p.position);
            widths_.clear();
            colors_.clear();
            for (std::size_t i = 0; i < pts_.size(); ++i) {
                // The head has no entry in trailAges and counts as age 0, so the ribbon has its
                // full width there and narrows with age.
                float age = i < p.trailAges.size() ? p.trailAges[i] : 0;
                float t = math::Clamp01(age / trailSeconds);
                Color tc = trailColor.Evaluate(t);
                if (trailInheritsParticleColor) tc = tc * c;
                colors_.push_back(tc);
                widths_.push_back(size * trailWidth * (1 - t));
            }
            ctx.mesh.Strip(m, pts_.data(), widths_.data(), colors_.data(), static_cast<int>(pts_.size()));
        }
        if (c.a > 0 && size > 0) ctx.mesh.Circle(m, p.position, 0.5f * size, c);
    }
}

}  // namespace eng
