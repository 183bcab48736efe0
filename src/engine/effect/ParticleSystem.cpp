/*
 * Simulates and draws the particles of one recipe. Each update moves the living, removes the dead,
 * throws new ones from the fraction-keeping count `owed_`, and takes the node out of its parent
 * once throwing has ended and no particle is left. A particle's random values are fixed when it is
 * thrown, so drawing derives swing, turn, size and fade from its age and changes no state.
 */
#include "engine/effect/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwaysPerSecond = 0.7f;
constexpr float kAppearSeconds = 0.08f;
constexpr float kFadingShare = 0.35f; // Of a life, at its end.

} // namespace

// A recipe that fails to load becomes the default one, which throws nothing and so removes the
// node at its first update. The seed depends only on the file and the step, so two systems of one
// file made in the same step draw the same random values.
ParticleSystem::ParticleSystem(std::string_view file)
    : file_(file), recipe_(ParticleRecipe::load(file).value_or(ParticleRecipe{})),
      random_(std::hash<std::string_view>{}(file) + director().stepCount()), owed_(recipe_.burst) {
    // The most that can live at once: a burst of 20 and a rate of 50 with lives up to 2 seconds
    // need 120, and one step's worth more.
    const float most = recipe_.burst + recipe_.rate * (recipe_.life.high + kStepSeconds);
    particles_.reserve(static_cast<std::size_t>(std::clamp(most + 1, 0.f, kMostParticles)));
    scheduleUpdate();
}

std::string_view ParticleSystem::shownPicture() const {
    return particles_.empty() ? std::string_view{} : file_;
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>{}(random_));
}

template <class T>
const T& ParticleSystem::pick(const std::vector<T>& choices) {
    // `choices` must not be empty, or the remainder divides by zero.
    return choices[random_() % choices.size()];
}

void ParticleSystem::emit() {
    const float direction = toRadians(pick(recipe_.direction));
    // `picture` points into `recipe_.pictures`, so that vector must not change while particles
    // live.
    particles_.push_back({
        .picture = &pick(recipe_.pictures),
        .color = pick(recipe_.colors),
        .birthplace = worldPosition(),
        .position = {recipe_.area.width * pick({-0.5f, 0.5f}), recipe_.area.height * pick({-0.5f, 0.5f})},
        .velocity = Point{std::sin(direction), std::cos(direction)} * pick(recipe_.speed),
        .life = pick(recipe_.life),
        .size = pick(recipe_.size),
        .spin = pick(recipe_.spin),
        .turn = pick({0, 360}),
        .phase = pick({0, kFullTurn}),
    });
}

void ParticleSystem::update(float seconds) {
    // Exponential, so two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Point{0, recipe_.gravity * seconds};
        particle.position += particle.velocity * seconds;
    }
    // Goes before the throwing, so that the dead make room within the capacity.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    const bool throwing = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    elapsed_ += seconds;
    if (throwing)
        owed_ += recipe_.rate * seconds;
    // The reserved capacity is the limit, so `push_back` never reallocates. At 1.5 owed a step,
    // one is thrown, then two.
    for (; owed_ >= 1 && particles_.size() < particles_.capacity(); --owed_)
        emit();
    // Whole particles that found no room are forgotten rather than thrown later; the fraction
    // carries over.
    owed_ -= std::floor(owed_);

    if (!throwing && particles_.empty())
        removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toCanvas) {
    // Birthplaces are kept in world coordinates and brought back through the node's present
    // transform, so moving the node does not drag along particles already thrown.
    const Transform fromWorld = worldTransform().inverse();
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const auto wave = [&](float perSecond) {
            return std::sin(particle.phase + kFullTurn * perSecond * particle.age);
        };
        // Grows from 0.3 of the size to all of it in 0.056 seconds.
        const float appeared = std::min(1.f, 0.3f + particle.age / kAppearSeconds);
        const Size picture = particle.picture->size();
        const float scale = particle.size / picture.width * std::lerp(1.f, recipe_.growth, lived) * appeared;
        // Swings between -1 and 1 and scales the width only; below 0 the picture is mirrored.
        const float facing = recipe_.flutter > 0 ? wave(recipe_.flutter) : 1;
        // With x before y, `atan2` measures clockwise from straight up: a velocity of (1, 0) gives
        // 90 degrees.
        const float turn = particle.spin != 0
                               ? particle.turn + particle.spin * particle.age
                               : toDegrees(std::atan2(particle.velocity.x, particle.velocity.y));
        // The swing builds up over the first second, so a random phase does not shift a newborn
        // particle aside.
        const Point swing{recipe_.sway * wave(kSwaysPerSecond) * std::min(1.f, particle.age), 0};
        const Point position = fromWorld.apply(particle.birthplace) + particle.position + swing;
        // Full until 0.65 of the life has passed, then falling evenly: at 0.825 it is half.
        const float alpha = opacity() * recipe_.opacity * std::min(1.f, (1 - lived) / kFadingShare);

        canvas.drawQuad(toCanvas *
                            Transform::placing(position, turn, {scale * facing, scale}, picture.center()),
                        {{}, picture}, particle.picture->texture, particle.picture->rect,
                        particle.color.withAlpha(static_cast<std::uint8_t>(alpha)));
    }
}

} // namespace engine
