#include "level/commet_sprite.h"

#include "app/skin.h"
#include "level/motions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr std::string_view PlainGlow = "Ball_Glow.png";
constexpr std::string_view ItemGlow = "Shadowimage.png";
// Both point up when unturned.
constexpr std::string_view PlainHeading = "PA_Heading.png";
constexpr std::string_view ItemHeading = "PA_Heading_Item.png";
constexpr std::string_view ItemTrail = "particle_texture (8).plist";

/// The way in which a launch first moves a comet whose anchor is at `from`, in the units of its parent.
Vec2 firstMove(const PathMotion& path, Vec2 from, Vec2 /*centre*/) {
    const auto leg = std::ranges::find_if(path, [from](const Leg& each) { return each.To != from; });
    return leg == path.end() ? Vec2{} : leg->To - from;
}

Vec2 firstMove(const OrbitMotion& orbit, Vec2 from, Vec2 centre) {
    // Turning clockwise about the anchor takes the centre across its arm, to the right.
    const Vec2 arm = centre - from;
    return Vec2{arm.y, -arm.x} * (orbit.Angle < 0 ? -1.0f : 1.0f);
}

} // namespace

CommetSprite::CommetSprite(int number, const CommetSpec& spec)
    : Sprite(skinPicture(), ParkingPoint), Spec(spec), Glow(add<Sprite>(PlainGlow, size / 2)),
      Heading(add<Sprite>(PlainHeading, size / 2)) {
    body = Body{.radius = BodyRadius, .tag = number};
    globalZ = 1;
}

void CommetSprite::place(Vec2 start) {
    stopAllActions();
    anchor = Spec.OrbitAnchor.value_or(anchor);
    position = start;
    rotation = Spec.InitialRotation.value_or(rotation);
    Glow.rotation = Spec.GlowRotation;
    Heading.rotation = headingAngle();
    // Put back by a shield, it looks as it did before its launch, and leaves no trail while it waits.
    moveMarks(size / 2);
    dropTrail();
    carry(ArmedAs);
}

void CommetSprite::launch() {
    dropTrail();
    Trail = &addTrail(*this, isArmed() ? std::string(ItemTrail) : skinTrail());
    ArmedAs = CollisionClass::Plain;
    moveMarks(ParkingPoint);
    run(std::visit([](const auto& motion) { return endless(motion); }, Spec.Motion));
}

void CommetSprite::shield() {
    carry(CollisionClass::Shielded);
}

void CommetSprite::makeGhost() {
    carry(CollisionClass::Ghost);
}

void CommetSprite::unmark() {
    moveMarks(ParkingPoint);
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
    Glow.globalZ = Heading.globalZ = glowZ;
    if (Trail != nullptr) {
        Trail->globalZ = AboveOverlayZ;
    }
}

/// Wears the marks of `item`, which is `Plain` for none, and takes its class.
void CommetSprite::carry(CollisionClass item) {
    const bool isPlain = item == CollisionClass::Plain;
    ArmedAs = item;
    Glow.setPicture(isPlain ? PlainGlow : ItemGlow);
    Heading.setPicture(isPlain ? PlainHeading : ItemHeading);
    setClass(*this, item);
}

void CommetSprite::moveMarks(Vec2 to) {
    Glow.position = Heading.position = to;
}

/// Its particles fade where they are.
void CommetSprite::dropTrail() {
    if (Trail != nullptr) {
        Trail->stop();
        Trail->removeWhenFinished();
        Trail = nullptr;
    }
}

float CommetSprite::headingAngle() const {
    const Transform toParent = this->toParent();
    const Vec2 centre = toParent(size / 2);
    const Vec2 move =
        std::visit([&](const auto& motion) { return firstMove(motion, position, centre); }, Spec.Motion);
    const Vec2 own = toParent.invert(centre + move) - toParent.invert(centre);
    return std::atan2(own.x, own.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace game
