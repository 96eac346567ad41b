// A node that sends out particles. They belong to the layer, so a moving emitter leaves a trail.
#pragma once

#include "engine/draw_list.h"
#include "engine/node.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ParticleEmitter : public Node {
public:
    /// A missing file leaves an empty node.
    ParticleEmitter(std::string_view file, Vec2 at);

    const std::string& file() const { return file_; }
    /// The particles already out live on.
    void stop() { definition_.rate = 0; }
    bool isEmitting() const { return definition_.rate > 0 || definition_.burst > 0; }
    /// Has the node remove itself when it emits no more and its last particle is gone.
    void removeWhenFinished() { removeWhenFinished_ = true; }

    void settle() override;
    void draw(const Canvas& canvas) const override;

private:
    /// Only the age changes; all else about a particle follows from how it was born.
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float startAngle;
        float spin;
    };

    void emitAlongTheWay(const Transform& here);
    void emit(const Transform& from, float age);
    float pick(Varied value);
    Quad quadOf(const Particle& particle) const;

    std::string file_;
    ParticleDefinition definition_;
    ImageHandle image_;
    std::vector<Particle> particles_;
    std::optional<Vec2> lastOrigin_;
    float owed_ = 0; ///< The fraction of a particle that the rate has not yet paid out.
    bool removeWhenFinished_ = false;
    std::minstd_rand random_; ///< Its own, so that decoration never changes the game's draws.
};

} // namespace engine
