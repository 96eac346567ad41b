#include "level/commet_sprite.h"

#include "app/skin.h"
#include "level/motions.h"

namespace game {
namespace {

constexpr std::string_view PlainGlow = "Ball_Glow.png";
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
    // An item that it flew with is spent, and its trail goes with it.
    if (Trail != nullptr && Trail->file() == ItemTrail) {
        dropTrail();
    }
    carry(ArmedAs);
}

void CommetSprite::launch() {
    dropTrail();
    Trail = &addTrail(*this, isArmed() ? std::string(ItemTrail) : skinTrail());
    ArmedAs = CollisionClass::Plain;
    Glow.position = ParkingPoint;
    run(std::visit([](const auto& motion) { return endless(motion); }, Spec.Motion));
}

void CommetSprite::shield() {
    carry(CollisionClass::Shielded);
}

void CommetSprite::makeGhost() {
    carry(CollisionClass::Ghost);
    Glow.position = size / 2;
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

/// Wears the glow of `item`, which is `Plain` for none, and takes its class.
void CommetSprite::carry(CollisionClass item) {
    ArmedAs = item;
    Glow.setPicture(item == CollisionClass::Plain ? PlainGlow : ItemGlow);
    setClass(*this, item);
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
