/*
 * Draws short-lived sprites without storing any state for them: play notes a start time, and
 * submit works out from the seconds since then which particle numbers are alive and where each one
 * is. Stopping only shortens the emitting span that play set. The quads are rebuilt for each
 * queue, since they turn to its facing. Disabling clears the start time, so nothing is drawn until
 * play runs again.
 */
#include "engine/render/particle_emitter.hpp"

#include "engine/app/engine.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {

namespace {

/// A number from 0 to 1 that belongs to a particle and a purpose.
float chance(std::int64_t number, std::uint32_t purpose)
{
    // The same number and purpose give the same result on every call, so a particle keeps its path
    // from picture to picture. The products wrap around in 64 bits.
    auto bits = static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ull + purpose * 0xBF58476D1CE4E5B9ull;
    bits ^= bits >> 31;
    bits *= 0x94D049BB133111EBull;
    bits ^= bits >> 29;
    // The 24 bits left fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

// Takes three purposes in a row: addParticle uses 0 to 2 for the start, 3 to 5 for the direction
// and 6 for the speed.
Vec3 signedChances(std::int64_t number, std::uint32_t purpose)
{
    return Vec3(chance(number, purpose), chance(number, purpose + 1), chance(number, purpose + 2)) * 2.0f - 1.0f;
}

}

void ParticleEmitter::describe(Type<ParticleEmitter>& type)
{
    type.base<Renderer>();
    type.field("PlayOnEnable", &ParticleEmitter::playOnEnable);
    type.field("Looping", &ParticleEmitter::looping);
    type.field("Duration", &ParticleEmitter::duration);
    type.field("Rate", &ParticleEmitter::rate);
    type.field("Burst", &ParticleEmitter::burst);
    type.field("Lifetime", &ParticleEmitter::lifetime);
    type.field("StartColor", &ParticleEmitter::startColor);
    type.field("StartSize", &ParticleEmitter::startSize);
    type.field("EndSize", &ParticleEmitter::endSize);
    type.field("Area", &ParticleEmitter::area);
    type.field("Velocity", &ParticleEmitter::velocity);
    type.field("Scatter", &ParticleEmitter::scatter);
    type.field("Gravity", &ParticleEmitter::gravity);
    type.method("Play", &ParticleEmitter::play);
    type.method("Stop", &ParticleEmitter::stop);
    type.readable("Playing", &ParticleEmitter::isPlaying);
}

void ParticleEmitter::play()
{
    if (isEmitting())
        return;
    startTime_ = engine::clock().time();
    // A negative duration counts as 0, which still lets the burst out.
    emitFor_ = looping ? Infinity : std::max(duration, 0.0f);
}

void ParticleEmitter::stop()
{
    if (isEmitting())
        emitFor_ = elapsed();
}

bool ParticleEmitter::isEmitting() const
{
    return startTime_ && elapsed() < emitFor_;
}

bool ParticleEmitter::isPlaying() const
{
    return startTime_ && elapsed() < emitFor_ + lifetime;
}

double ParticleEmitter::elapsed() const
{
    return startTime_ ? engine::clock().time() - *startTime_ : 0;
}

void ParticleEmitter::onEnable()
{
    Renderer::onEnable();
    if (playOnEnable)
        play();
}

void ParticleEmitter::onDisable()
{
    Renderer::onDisable();
    // Otherwise, enabling again within the emitting span would make play return early and carry on
    // from the old start.
    startTime_.reset();
}

void ParticleEmitter::submit(DrawQueue& queue)
{
    // Sprites turn to each picture's eye, and cast no shadows.
    if (!isPlaying() || lifetime <= 0 || queue.forShadows() || !queue.seesLayer(object().layer()))
        return;
    vertices_.clear();
    triangles_.clear();
    const double now = elapsed();
    if (now < lifetime) {
        for (int number = 0; number < burst; ++number)
            addParticle(number, static_cast<float>(now), queue);
    }
    if (rate > 0) {
        // Particle `burst + k` is born k / rate seconds in.
        const double lastBirth = std::min(now, emitFor_);
        // Skips those already dead: with rate 20, lifetime 1 and now 3.02, the first is ceil(40.4)
        // = 41, and the loop ends at 60, born at 3.0.
        const auto first = static_cast<std::int64_t>(std::max(std::ceil((now - lifetime) * rate), 0.0));
        for (std::int64_t k = first; static_cast<double>(k) / rate <= lastBirth; ++k) {
            const double birth = static_cast<double>(k) / rate;
            // With a duration of 1 and a rate of 20, k = 20 would be born at exactly 1 and is left
            // out, so k runs from 0 to 19.
            if (birth < emitFor_)
                addParticle(burst + k, static_cast<float>(now - birth), queue);
        }
    }
    if (triangles_.empty())
        return;
    mesh_.set(vertices_, triangles_);
    queue.add(mesh_, 0, Mat4(1), sharedMaterial().get(), tint, object().layer(), false, {DrawLook::Kind::Dots});
}

void ParticleEmitter::addParticle(std::int64_t number, float age, const DrawQueue& queue)
{
    if (age < 0 || age >= lifetime)
        return;
    const float share = age / lifetime;
    const Vec3 start = signedChances(number, 0) * area * 0.5f;
    const Vec3 push = velocity + normalized(signedChances(number, 3)) * scatter * chance(number, 6);
    const Vec3 local = start + push * age;
    // The object's present transform applies at every age, so live particles follow it. The fall
    // is subtracted after that, in world space, so it ignores how the object is turned.
    const Vec3 place = object().toWorldPoint(local) - Up * (0.5f * gravity * age * age);

    const float half = lerp(startSize, endSize, share) / 2;
    const Vec3 right = queue.facing() * Right * half;
    const Vec3 up = queue.facing() * Up * half;
    const Color color = startColor.withAlpha(startColor.a * (1 - share));
    const auto first = static_cast<int>(vertices_.size());
    vertices_.push_back({place - right - up, -Forward, {0, 1}, color});
    vertices_.push_back({place - right + up, -Forward, {0, 0}, color});
    vertices_.push_back({place + right + up, -Forward, {1, 0}, color});
    vertices_.push_back({place + right - up, -Forward, {1, 1}, color});
    triangles_.insert(triangles_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}
