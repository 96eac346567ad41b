// One comet of a level, with the glow that it wears while it waits and the trail that it leaves in flight.
#pragma once

#include "app/toolkit.h"
#include "level/layouts/level_layout.h"

namespace game {

class CommetSprite : public Sprite {
public:
    /// Starts out of sight. Its body's tag is `number`.
    CommetSprite(int number, const CommetSpec& spec);

    const CommetSpec& Spec;

    /// Has it wait at `start` as a plain comet. A glow that a launch took away stays away.
    void place(Vec2 start);
    /// In place of any trail of an earlier launch.
    void launch(bool withItemTrail);
    void shield();
    void makeGhost();
    /// Takes it out of play without a launch.
    void park();
    /// A comet never launched has no trail.
    void stopTrail();
    /// Ends its contacts and lifts it over the result overlay's background, where it flies on.
    void retire(float glowZ);

private:
    void dropTrail();

    Sprite& Glow = add<Sprite>("Ball_Glow.png", size / 2);
    ParticleEmitter* Trail = nullptr;
};

/// The global z order of what shows through a result overlay, beneath the comets.
inline constexpr float AboveOverlayZ = 1;

} // namespace game
