// The record that holds everything in which one level differs from another.
//
// Positions are in the level layer's own units, durations in seconds, angles in degrees (clockwise).
// Lines, comets and pictures are numbered from 1.
#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using engine::Vec2;

/// Out of sight and out of every other body's reach.
inline constexpr Vec2 ParkingPoint{1e8, 1e8};

/// The body tag of hurdle ball 1; the other balls follow. A comet's tag is its number.
inline constexpr int FirstBallTag = 10;

/// One straight move of a path.
struct Leg {
    Vec2 To;
    float Duration = 0;
};

/// Runs its legs over and over, the first time from the launch position.
using PathMotion = std::vector<Leg>;

/// Turns by `Angle` in `Duration`, over and over.
struct OrbitMotion {
    float Duration = 0;
    float Angle = 0;
};

/// Where a comet waits: a fixed point, of which either coordinate may be taken from a line's position.
struct LaunchPosition {
    float X = 0;
    float Y = 0;
    std::optional<int> XOfLine;
    std::optional<int> YOfLine;
};

constexpr LaunchPosition centreOfLine(int line) {
    return {.XOfLine = line, .YOfLine = line};
}
constexpr LaunchPosition xOfLine(int line, float y) {
    return {.Y = y, .XOfLine = line};
}
constexpr LaunchPosition yOfLine(float x, int line) {
    return {.X = x, .YOfLine = line};
}

struct LineSpec {
    int Picture = 0;
    Vec2 Position;
    std::optional<OrbitMotion> Spin;
};

struct CommetSpec {
    std::optional<int> LineIndex;
    std::optional<int> ShadowPicture; ///< The lit picture that placing this comet puts on its line.
    LaunchPosition Start;
    float GlowRotation = 0;
    std::optional<Vec2> OrbitAnchor; ///< In picture sizes; far outside the picture, so that turning circles.
    std::optional<float> InitialRotation;
    std::optional<int> Parent; ///< The line that carries the comet; its points are then in that line's frame.
    float EndZOrder = 2;       ///< The comet's global z order once the level is over.
    std::variant<PathMotion, OrbitMotion> Motion;
};

struct TrackSpec {
    std::string_view Picture;
    Vec2 Position;
};

struct BallSpec {
    int BodyTag = FirstBallTag;
    Vec2 Start;
    std::optional<float> StartDelay;
    PathMotion Legs; ///< Empty for a ball that never moves.
};

/// Both lists are empty in a level without hurdles.
struct HurdleSpec {
    std::vector<TrackSpec> Tracks;
    std::vector<BallSpec> Balls;
};

/// What a blast stops, besides flinging the two bodies away.
enum class BlastStopKind { StopCommetsAndTrails, StopCommets, StopNothing, HideCommets };

struct LevelLayout {
    int LevelNumber = 0;
    int CommetCount = 0;
    int DotCount = CommetCount;
    /// A shield reset that leaves fewer comets than this in flight cancels the countdown.
    int CountdownThreshold = CommetCount;
    std::string_view BackPartPicture = "Common_BackPart.png";
    float BarScaleX = 1;
    float DotScaleX = 1;

    std::vector<LineSpec> Lines;
    std::vector<CommetSpec> Commets; ///< In launch order.
    HurdleSpec Hurdles;

    BlastStopKind BlastStop = BlastStopKind::StopCommetsAndTrails;
    bool HurdleContact = false;      ///< A hurdle ball blasts a plain comet.
    std::vector<int> FrozenBallTags; ///< The balls that stop when they take part in a blast.
    bool ShieldContactSound = true;
    bool GhostDimsLine = false;
    bool LevelSkipAlsoLaunches = false;
    bool BodiesDisabledUntilLaunch = false; ///< A waiting comet cannot be hit.
    bool BodiesOffInCountdown = false;
    bool ShadowFirstLineAtInit = false;
    std::optional<int> DragCommet;    ///< The comet that follows a moving finger.
    bool HurdlesBelowOverlay = false; ///< The result overlay hides the hurdles.
    float GlowEndZOrder = 1;          ///< The glows' global z order once the level is over.

    /// The launch position of `commet` in its parent's frame.
    Vec2 startOf(const CommetSpec& commet) const;
    /// "Level_3_Line_2.png"
    std::string linePicture(int picture) const;
    /// "Level_3_LineShadow_2.png"
    std::string shadowPicture(int picture) const;
};

} // namespace game
