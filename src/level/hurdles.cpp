/*
 * Builds the track pictures and the balls with their bodies, and starts each ball that has legs on
 * its endless path.
 */
#include "level/hurdles.h"

#include "level/collision_class.h"
#include "level/motions.h"

namespace game {

Hurdles::Hurdles(const HurdleSpec& spec) {
    for (const TrackSpec& HardleLine : spec.Tracks) {
        add<Sprite>(HardleLine.Picture, HardleLine.Position);
    }
    for (const BallSpec& ball : spec.Balls) {
        auto& HardlesBall = add<Sprite>("Level_19_Hardles_Ball.png", ball.Start);
        HardlesBall.body = Body{.radius = BodyRadius, .tag = ball.BodyTag};
        setClass(HardlesBall, CollisionClass::HurdleBody);
        if (!ball.Legs.empty()) {
            // The delay stands outside the endless part, so it is waited out once and not on every
            // round.
            HardlesBall.run(sequence(delay(ball.StartDelay.value_or(0)), endless(ball.Legs)));
        }
    }
}

} // namespace game
