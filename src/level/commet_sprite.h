// One comet of a level, with the marks that it wears while it waits and the trail that it leaves in flight.
//
// The marks are a glow, or an item's ring, and a heading that points the way in which the launch sends it.
#pragma once

#include "app/toolkit.h"
#include "level/collision_class.h"
#include "level/layouts/level_layout.h"

namespace game {

class CommetSprite : public Sprite {
public:
    /// Starts out of sight. Its body's tag is `number`.
    CommetSprite(int number, const CommetSpec& spec);

    const CommetSpec& Spec;

    /// Has it wait at `start`, with the item that it was given for its next launch, or else as a plain comet,
    /// and no trail.
    void place(Vec2 start);
    /// Sends it off with the trail of the item that it carries, or of the skin, in place of any earlier
    /// trail.
    void launch();
    /// Gives it a shield for its next launch.
    void shield();
    /// Gives it a ghost's flight for its next launch.
    void makeGhost();
    /// Whether it carries an item that its next launch is to use.
    bool isArmed() const { return ArmedAs != CollisionClass::Plain; }
    /// Has it wait on where it is, without the marks, and with any item that it was given, until it is
    /// placed again.
    void unmark();
    /// Takes it out of play without a launch.
    void park();
    /// A comet never launched has no trail.
    void stopTrail();
    /// Ends its contacts and lifts it over the result overlay's background, where it flies on.
    void retire(float glowZ);

private:
    void carry(CollisionClass item);
    void moveMarks(Vec2 to);
    void dropTrail();
    /// The turn, in its own units, that points the heading along its first move.
    float headingAngle() const;

    Sprite& Glow;
    Sprite& Heading;
    ParticleEmitter* Trail = nullptr;
    CollisionClass ArmedAs = CollisionClass::Plain; ///< What its next launch sends it off as.
};

/// The global z order of what shows through a result overlay, beneath the comets.
inline constexpr float AboveOverlayZ = 1;

} // namespace game
