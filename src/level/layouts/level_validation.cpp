/*
 * Turns a level record into a list of readable faults. findFaults starts one Checker for the
 * record and hands it to a check for each group of fields; numbered pieces such as comets and legs
 * get a Checker with a longer place from at(), which appends to the same list. A failed check does
 * not end the run, so one record can yield several messages. findTableFaults does this for each
 * record in turn and also compares its number with its place.
 */
#include "level/layouts/level_validation.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

// Matches the nine groups of ten in level_table.cpp; with a tenth group this limit has to rise, or
// its levels are reported.
constexpr int LastLevel = 90;
constexpr int MaxLines = 8;
constexpr int MaxCommets = 8;
constexpr int MinDots = 2;
constexpr int MaxDots = 8;
constexpr int MaxTracks = 2;
constexpr int MaxBalls = 4;

/// Adds messages to a list, each headed by the place in the record that is being checked.
class Checker {
public:
    // Keeps a reference, so the fault list has to outlive this Checker and its copies.
    Checker(std::vector<std::string>& faults, const LevelLayout& level)
        : m_faults(faults), m_place("level " + std::to_string(level.LevelNumber) + ": ") {}

    /// The checker for one numbered piece of this place: "comet 2".
    Checker at(const std::string& piece, int number) const {
        // The copy shares the list but has its own place, so nested calls build up "level 7: comet
        // 2: leg 3: " and leave the outer prefix as it was.
        Checker inner = *this;
        inner.m_place += piece + " " + std::to_string(number) + ": ";
        return inner;
    }

    void require(bool holds, const std::string& fault) const {
        if (!holds) {
            m_faults.push_back(m_place + fault);
        }
    }

    /// A field that is left out is within every range.
    void requireWithin(const std::string& field, std::optional<int> value, int low, int high) const {
        if (value) {
            require(low <= *value && *value <= high, field + " is " + std::to_string(*value) + ", outside " +
                                                         std::to_string(low) + " to " + std::to_string(high));
        }
    }

    void requirePositive(const std::string& field, std::optional<float> value) const {
        // Zero fails, and so does NaN, which is not greater than 0.
        require(!value || *value > 0, field + " is not positive");
    }

private:
    std::vector<std::string>& m_faults;
    std::string m_place;
};

int countOf(const auto& list) {
    return static_cast<int>(list.size());
}

void checkLegs(const Checker& check, const PathMotion& legs) {
    int number = 0;
    for (const Leg& leg : legs) {
        // Legs count from 1 in messages. An empty path passes here; checkMotion sets the minimum
        // for comets.
        check.at("leg", ++number).requirePositive("Duration", leg.Duration);
    }
}

void checkTurn(const Checker& check, const OrbitMotion& turn) {
    check.requirePositive("Duration", turn.Duration);
    // A negative Angle is valid, as in level 5's -720; only 0, which would not turn at all, is
    // refused.
    check.require(turn.Angle != 0, "Angle is 0");
}

void checkCounts(const Checker& check, const LevelLayout& level) {
    check.requireWithin("LevelNumber", level.LevelNumber, 1, LastLevel);
    check.requireWithin("CommetCount", level.CommetCount, 1, MaxCommets);
    check.require(countOf(level.Commets) == level.CommetCount, "Commets does not hold CommetCount comets");
    // The lower limit follows the comets: with 4 comets the range is 4 to 8, with 1 it is still 2
    // to 8.
    check.requireWithin("DotCount", level.DotCount, std::max(MinDots, level.CommetCount), MaxDots);
    check.requireWithin("CountdownThreshold", level.CountdownThreshold, 1, level.CommetCount);
    check.requireWithin("DragCommet", level.DragCommet, 1, level.CommetCount);
}

void checkTopBar(const Checker& check, const LevelLayout& level) {
    check.require(!level.BackPartPicture.empty(), "BackPartPicture is empty");
    check.requirePositive("BarScaleX", level.BarScaleX);
    check.requirePositive("DotScaleX", level.DotScaleX);
}

void checkLines(const Checker& check, const std::vector<LineSpec>& lines) {
    check.requireWithin("the number of lines", countOf(lines), 1, MaxLines);
    int number = 0;
    for (const LineSpec& line : lines) {
        const Checker lineCheck = check.at("line", ++number);
        lineCheck.requirePositive("Picture", line.Picture);
        if (line.Spin) {
            checkTurn(lineCheck, *line.Spin);
        }
    }
}

// Motion holds either an orbit or a path, and OrbitAnchor belongs to orbits alone: missing on an
// orbit or present on a path, it is a fault.
void checkMotion(const Checker& check, const CommetSpec& commet) {
    if (const auto* orbit = std::get_if<OrbitMotion>(&commet.Motion)) {
        check.require(commet.OrbitAnchor.has_value(), "an orbit needs an OrbitAnchor");
        checkTurn(check, *orbit);
        return;
    }
    const auto& legs = std::get<PathMotion>(commet.Motion);
    check.require(!commet.OrbitAnchor, "an OrbitAnchor needs an orbit");
    check.require(legs.size() >= 2, "a path needs at least two legs");
    checkLegs(check, legs);
}

// Line indexes count from 1. With no lines the range is 1 to 0, so an index that is given fails
// whatever its value.
void checkCommet(const Checker& check, const CommetSpec& commet, int lineCount) {
    check.requireWithin("LineIndex", commet.LineIndex, 1, lineCount);
    check.requireWithin("XOfLine", commet.Start.XOfLine, 1, lineCount);
    check.requireWithin("YOfLine", commet.Start.YOfLine, 1, lineCount);
    check.requireWithin("Parent", commet.Parent, 1, lineCount);
    check.requirePositive("ShadowPicture", commet.ShadowPicture);
    check.require(!commet.ShadowPicture || commet.LineIndex, "a ShadowPicture needs a LineIndex");
    checkMotion(check, commet);
}

void checkCommets(const Checker& check, const LevelLayout& level) {
    int number = 0;
    for (const CommetSpec& commet : level.Commets) {
        checkCommet(check.at("comet", ++number), commet, countOf(level.Lines));
    }
}

void checkTracks(const Checker& check, const std::vector<TrackSpec>& tracks) {
    check.requireWithin("the number of tracks", countOf(tracks), 1, MaxTracks);
    int number = 0;
    for (const TrackSpec& track : tracks) {
        check.at("track", ++number).require(!track.Picture.empty(), "Picture is empty");
    }
}

void checkBalls(const Checker& check, const std::vector<BallSpec>& balls) {
    check.requireWithin("the number of balls", countOf(balls), 1, MaxBalls);
    int number = 0;
    for (const BallSpec& ball : balls) {
        // Read before number goes up: the first ball is "ball 1" in messages but must carry
        // FirstBallTag itself, the second FirstBallTag + 1.
        const int tag = FirstBallTag + number;
        const Checker ballCheck = check.at("ball", ++number);
        // A blast finds the ball to stop by its tag.
        ballCheck.require(ball.BodyTag == tag, "BodyTag is not " + std::to_string(tag));
        ballCheck.requirePositive("StartDelay", ball.StartDelay);
        checkLegs(ballCheck, ball.Legs);
    }
}

void checkHurdles(const Checker& check, const LevelLayout& level) {
    const auto& [tracks, balls] = level.Hurdles;
    // Tracks and balls go together: if one list has entries, the other is checked too, and a size
    // of 0 is out of range.
    if (tracks.empty() && balls.empty()) {
        check.require(!level.HurdleContact, "HurdleContact needs hurdles");
        check.require(!level.HurdlesBelowOverlay, "HurdlesBelowOverlay needs hurdles");
    } else {
        checkTracks(check, tracks);
        checkBalls(check, balls);
    }
    // Runs with or without hurdles, so a frozen tag in a level that has no balls is a fault as
    // well.
    for (const int tag : level.FrozenBallTags) {
        check.require(std::ranges::count(balls, tag, &BallSpec::BodyTag) > 0,
                      "no ball has the frozen tag " + std::to_string(tag));
    }
}

} // namespace

std::vector<std::string> findFaults(const LevelLayout& level) {
    std::vector<std::string> faults;
    const Checker check(faults, level);
    checkCounts(check, level);
    checkTopBar(check, level);
    checkLines(check, level.Lines);
    checkCommets(check, level);
    checkHurdles(check, level);
    return faults;
}

std::vector<std::string> findTableFaults(std::span<const LevelLayout> table) {
    std::vector<std::string> faults;
    int place = 0;
    for (const LevelLayout& level : table) {
        ++place;
        // The prefix comes from the record, not the place: a record numbered 9 in eighth place
        // gives "level 9: stands in place 8". One missing record shifts the later ones, and each
        // of those is reported.
        Checker(faults, level)
            .require(level.LevelNumber == place, "stands in place " + std::to_string(place));
        std::ranges::move(findFaults(level), std::back_inserter(faults));
    }
    return faults;
}

} // namespace game
