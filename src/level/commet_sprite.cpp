#include "level/commet_sprite.h"

#include "app/skin.h"
#include "level/collision_class.h"
#include "level/motions.h"

namespace game {
namespace {

constexpr std::string_view ItemGlow = "Shadowimage.png";
constexpr std::string_view ItemTrail = "particle_texture (8).plist";

} // namespace

CommetSprite::CommetSprite(int number, const CommetSpec& spec)
    : Sprite(skinPicture(), ParkingPoint), Spec(spec) {
    body = Body{.radius = BodyRadius, .tag = number};
    globalZ = 1;
}

void CommetSprite::place(Vec2 start) {
    stopAllActions();
    anchor = Spec.OrbitAnchor.value_or(anchor);
    position = start;
    rotation = Spec.InitialRotation.value_or(rotation);
    Glow.rotation = Spec.GlowRotation;
    setClass(*this, CollisionClass::Plain);
    // An item that it flew with is spent, and its trail goes with it.
    if (Trail != nullptr && Trail->file() == ItemTrail) {
        dropTrail();
    }
}

void CommetSprite::launch(bool withItemTrail) {
    dropTrail();
    Trail = &addTrail(*this, withItemTrail ? std::string(ItemTrail) : skinTrail());
    Glow.position = ParkingPoint;
    run(std::visit([](const auto& motion) { return endless(motion); }, Spec.Motion));
}

void CommetSprite::shield() {
    Glow.setPicture(ItemGlow);
    setClass(*this, CollisionClass::Shielded);
}

void CommetSprite::makeGhost() {
    Glow.setPicture(ItemGlow);
    Glow.position = size / 2;
    setClass(*this, CollisionClass::Ghost);
}

void CommetSprite::park() {
    position = ParkingPoint;
    setClass(*this, CollisionClass::Parked);
}

void CommetSprite::stopTrail() {
    if (Trail != nullptr) {
        Trail->stop();
    }
}

void CommetSprite::retire(float glowZ) {
    body->enabled = false;
    globalZ = Spec.EndZOrder;
    Glow.globalZ = glowZ;
    if (Trail != nullptr) {
        Trail->globalZ = AboveOverlayZ;
    }
}

/// Its particles fade where they are.
void CommetSprite::dropTrail() {
    if (Trail != nullptr) {
        Trail->stop();
        Trail->removeWhenFinished();
        Trail = nullptr;
    }
}

} // namespace game
