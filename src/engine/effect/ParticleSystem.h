// Throws out small pictures that fly, spin and fade, as a property list describes. assets/README.md has the
// format. Particles stay where they were thrown when the node moves on.
#pragma once

#include "engine/effect/ParticleRecipe.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// It starts when it comes on stage, and removes itself when its last particle is gone.
class ParticleSystem : public Node {
public:
    /// Never null: a file that does not load is logged, and the system throws nothing.
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(std::string_view file);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Its file, while there is something to see.
    std::string_view shownPicture() const override;

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    struct Particle {
        const Picture* picture;
        Color color;
        Point birthplace; ///< The node's world position at the time.
        Point position;
        Point velocity;
        float life, size, spin, turn;
        float phase; ///< Of the sway and the flutter, in radians.
        float age = 0;
    };

    void emit();
    float pick(ParticleRecipe::Range range);
    template <class T>
    const T& pick(const std::vector<T>& choices);

    std::string file_;
    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    std::minstd_rand random_; ///< Its own, so that a change of decoration does not change a seeded play.
    float elapsed_ = 0;
    float owed_ = 0; ///< Particles due and not yet thrown.
};

} // namespace engine
