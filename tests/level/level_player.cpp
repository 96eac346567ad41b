/*
 * Plays a level tick by tick for the tests and reads back what it shows. The constructor runs the
 * scene on the shared director with a stocked profile, and runFor then moves both the engine and
 * the clock now_, in which launches and results are given. Launches and skips go in as taps, just
 * as a player makes them. The queries search the scene tree anew at each call, by picture or file
 * name, so a renamed asset changes their answers. Comets are numbered from 1.
 */
#include "level_player.h"

#include "level/level_play.h"
#include "results/result_overlay.h"

#include <algorithm>
#include <stdexcept>

namespace level_test {
namespace {

std::string stockedProfile(std::map<std::string, int> changes) {
    // insert leaves keys that are already there alone, so the caller's values win:
    // {{"ShadowBallCNT", 0}} stays 0 and the other three items get 5.
    changes.insert({{"ShadowBallCNT", 5}, {"GhostCommetCNT", 5}, {"SkipCommetCNT", 5}, {"SkipLevelCNT", 5}});
    return support::profileWith(changes);
}

/// 0 for a picture that is no dot.
char dotSign(std::string_view picture) {
    if (picture.starts_with("PA_Balll_")) {
        return picture.starts_with("PA_Balll_Glow_") ? '*' : 'x';
    }
    return picture == "LevelDot.png" ? '.' : 0;
}

template <class Condition>
int runUntil(LevelPlayer& player, Condition isMet) {
    // The condition is tested before the first tick, so one that already holds returns the current
    // tick and moves nothing. The limit turns a wait without end into an exception.
    for (int waited = 0; !isMet(); ++waited) {
        if (waited == LongerThanAnyEnd) {
            throw std::runtime_error("waited in vain until tick " + std::to_string(player.now()));
        }
        player.runFor(1);
    }
    return player.now();
}

} // namespace

game::LevelLayout slowCross() {
    game::LevelLayout layout = *game::findLevel(1);
    for (game::CommetSpec& comet : layout.Commets) {
        // The legs are taken by reference, so the change reaches the copied layout. std::get
        // throws if a comet of level 1 moves by anything other than a path.
        for (game::Leg& leg : std::get<game::PathMotion>(comet.Motion)) {
            leg.Duration = 6;
        }
    }
    return layout;
}

LevelPlayer::LevelPlayer(const game::LevelLayout& layout, std::map<std::string, int> changes)
    : Player(stockedProfile(std::move(changes))) {
    engine::director().runScene(game::LevelPlay::createScene(layout));
}

void LevelPlayer::runFor(int ticks) {
    if (ticks < 0) {
        // The clock cannot go back: at tick 70, a call with -10 reports that tick 60 has passed.
        throw std::logic_error("tick " + std::to_string(now_ + ticks) + " has passed");
    }
    tick(ticks);
    now_ += ticks;
}

int LevelPlayer::runToCrash() {
    // An explosion left from an earlier contact has to go first, or it would be taken for the new
    // crash. Two contacts whose explosions overlap therefore count as one.
    runUntil(*this, [this] { return explosions().empty(); });
    return runUntil(*this, [this] { return !explosions().empty(); });
}

int LevelPlayer::runToOutcome() {
    return runUntil(*this, [this] { return outcome() != Outcome::Open; });
}

void LevelPlayer::launchAt(int when, std::string_view item) {
    runTo(when);
    if (!item.empty()) {
        tap(item);
    }
    tapSky();
}

void LevelPlayer::launchAt(std::initializer_list<int> ticks) {
    for (const int when : ticks) {
        launchAt(when);
    }
}

void LevelPlayer::skipComets(int count) {
    runTo(InputOn);
    for (int done = 0; done < count; ++done) {
        tap(CometSkip);
        runFor(1);
    }
}

std::vector<int> LevelPlayer::bodiesInSight() const {
    const engine::Rect window{{}, engine::director().windowSize()};
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(bodies()); ++number) {
        // The centre decides, so a comet that is half out of the window but has its centre inside
        // still counts. A blasted or skipped comet drops out of the list.
        if (window.contains(layer().toWindow()(centreOf(number)))) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::vector<int> LevelPlayer::bodiesRunning() const {
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(bodies()); ++number) {
        if (body(number).runningActionCount() > 0) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::vector<std::string> LevelPlayer::trailsOf(int number) const {
    std::vector<std::string> files;
    for (const auto* emitter : findAll<engine::ParticleEmitter>()) {
        // An emitter that has been stopped is left out, even while it is still in the tree.
        if (emitter->parent() == &body(number) && emitter->isEmitting()) {
            files.push_back(emitter->file());
        }
    }
    return files;
}

std::vector<engine::Node*> LevelPlayer::explosions() const {
    std::vector<engine::Node*> found;
    for (auto* emitter : findAll<engine::ParticleEmitter>()) {
        if (emitter->file() == "particle_texture (9).plist") {
            found.push_back(emitter);
        }
    }
    return found;
}

std::vector<std::string_view> LevelPlayer::marksOn(int number) const {
    const Vec2 centre = layer().toWindow()(centreOf(number));
    std::vector<std::string_view> marks;
    for (const std::string_view mark : {Glow, Ring, Heading, GoldHeading}) {
        const auto isOver = [&](const engine::Transform& placement) {
            // A placement maps the unit square onto the sprite, so {0.5, 0.5} gives its centre in
            // the window. A mark belongs to the comet if the centres are less than 1 apart.
            return length(placement({0.5, 0.5}) - centre) < 1;
        };
        if (std::ranges::any_of(placementsOf(mark), isOver)) {
            marks.push_back(mark);
        }
    }
    return marks;
}

std::vector<int> LevelPlayer::markedComets() const {
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(bodies()); ++number) {
        if (marksOn(number).size() == 2) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::string LevelPlayer::countdown() const {
    const auto labels = findAll<engine::Label>();
    // The countdown is recognised as the tallest label, so no other label may be made taller.
    // std::ranges::max needs at least one label in the scene.
    const engine::Label* big = std::ranges::max(labels, {}, [](const auto* label) { return label->size.y; });
    return big->visible ? big->text() : "";
}

std::string LevelPlayer::dots() const {
    std::string row;
    for (const std::string& picture : seen()) {
        if (const char sign = dotSign(picture)) {
            row += sign;
        }
    }
    return row;
}

int LevelPlayer::arrow() const {
    const float x = placeOf("PA_Arrow.png").value_or(engine::Rect{}).centre().x;
    int number = 0;
    for (const auto* sprite : findAll<engine::Sprite>()) {
        if (dotSign(sprite->picture()) != 0) {
            ++number;
            // The arrow is matched to a dot by x alone, as it stands at another height. While it
            // is between two dots the result is 0.
            if (std::abs(sprite->centreInLayer().x - x) < 1) {
                return number;
            }
        }
    }
    return 0;
}

bool LevelPlayer::seesOver(std::string_view front, std::string_view back) const {
    const std::vector<std::string> names = seen();
    // The names run from back to front, so the search from the end finds the topmost `back`, and
    // the second search covers just what is drawn after it. For {A, back, front} that range holds
    // `front`, which gives true. A missing `back` gives false.
    const auto hidden = std::find(names.rbegin(), names.rend(), back);
    return hidden != names.rend() && std::find(names.rbegin(), hidden, front) != hidden;
}

int LevelPlayer::timesHeard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(audio.played, sound));
}

int LevelPlayer::resultCount() const {
    return static_cast<int>(findAll<game::ResultOverlay>().size());
}

} // namespace level_test
