// What happens when two bodies of a level touch: a blast, a shield reset, or nothing.
#include "level/collision_class.h"
#include "level/level_play.h"

#include <algorithm>

namespace game {
namespace {

/// How long a crash holds up the player.
constexpr float CrashPause = 1.3f;
constexpr Vec2 BlastVelocity{1e8, 1e8};
constexpr std::string_view CrashSound = "blast.mp3";

} // namespace

void LevelPlay::contactBegan(Node& a, Node& b) {
    using enum CollisionClass;
    if (IsDecided || (classOf(a) != Plain && classOf(b) != Plain)) {
        return;
    }
    const CollisionClass other = classOf(a) == Plain ? classOf(b) : classOf(a);
    if (other == Plain || (other == HurdleBody && Layout.HurdleContact)) {
        blast(a, b);
    } else if (other == Shielded) {
        resetByShield(a);
    }
}

void LevelPlay::blast(Node& a, Node& b) {
    audio().playEffect(CrashSound);
    suspendInput(CrashPause);
    decide(&LevelPlay::CallLevelFailed, CrashPause);
    explodeAt(a);
    a.body->velocity = b.body->velocity = BlastVelocity;
    setClass(a, CollisionClass::Blasted);
    stopAfterBlast(a);
    stopAfterBlast(b);
}

void LevelPlay::stopAfterBlast(Node& node) {
    const int bodyTag = node.body->tag;
    if (bodyTag >= FirstBallTag) {
        if (std::ranges::count(Layout.FrozenBallTags, bodyTag) > 0) {
            node.stopAllActions();
        }
        return;
    }
    CommetSprite& commet = *Commet.at(bodyTag - 1);
    switch (Layout.BlastStop) {
    case BlastStopKind::HideCommets:
        commet.position = ParkingPoint;
        switchCommetBodiesOff();
        [[fallthrough]];
    case BlastStopKind::StopCommetsAndTrails:
        commet.stopTrail();
        [[fallthrough]];
    case BlastStopKind::StopCommets:
        commet.stopAllActions();
        break;
    case BlastStopKind::StopNothing:
        break;
    }
}

/// Puts back the comet that went last, which need not be one of the two that touched.
void LevelPlay::resetByShield(const Node& a) {
    if (Layout.ShieldContactSound) {
        audio().playEffect(CrashSound);
    }
    suspendInput(CrashPause);
    explodeAt(a);

    passBackToLastCommet();
    if (CommetIndex < Layout.CountdownThreshold) {
        cancelCountdown();
    }
    CommetPosition();
    ArrowMovingMehod();
}

void LevelPlay::explodeAt(const Node& node) {
    adopt(std::make_unique<ParticleEmitter>("particle_texture (9).plist", node.centreInLayer()),
          ParticleDepth)
        .removeWhenFinished();
}

} // namespace game
