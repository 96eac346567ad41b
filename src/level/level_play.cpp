// Building a level from its record.
#include "level/level_play.h"

#include "app/run_state.h"
#include "level/motions.h"

namespace game {
namespace {

constexpr Color NumberColor{56, 34, 86};

} // namespace

// Members are set up in the order the header declares them, not the order written here. Layout has
// to stay ahead of Dots, which reads it, and Bg ahead of the labels, so that the background is
// added first.
LevelPlay::LevelPlay(const LevelLayout& layout)
    : Layout(layout),
      CountDownLbl(add<Label>(twoDigits(CountDownStart), bold(DisplayFont, 300, NumberColor), WindowCentre)),
      LevelNoLbl(add<Label>(std::to_string(layout.LevelNumber), regular(DisplayFont, 200, NumberColor),
                            Vec2{630, 860})) {
    startLevelMusic();
    isSelectedLevel = Layout.LevelNumber;
    CountDownLbl.visible = false;
    CountDownLbl.anchor = {0.5, 0};

    auto& dust =
        adopt(std::make_unique<ParticleEmitter>("particle_texture (10).plist", WindowCentre), ParticleDepth);
    dust.opacity = 80;

    // The lines come before the comets because a comet whose record names a Parent is adopted by
    // that line, and line() throws if it does not exist yet.
    buildLines();
    Hurdle = &add<Hurdles>(Layout.Hurdles);
    buildCommets();
    scheduleOnce(&LevelPlay::CommetPosition, 0);
    applyTallLayout(*this);
}

/// The level's music is a looping effect, over the menus' music, which plays on unheard.
void LevelPlay::startLevelMusic() {
    constexpr float Unheard = 0.000005f;
    // This has to come before loopEffect, or it would silence the new loop as well.
    audio().stopAllEffects();
    audio().setMusicVolume(isVocal == 0 ? 0 : Unheard);
    audio().loopEffect("bgmusic.mp3");
}

void LevelPlay::buildLines() {
    for (const LineSpec& spec : Layout.Lines) {
        Line.push_back(&add<Sprite>(Layout.linePicture(spec.Picture), spec.Position));
        if (spec.Spin) {
            Line.back()->run(endless(*spec.Spin));
        }
    }
    if (Layout.ShadowFirstLineAtInit) {
        line(1).setPicture(Layout.shadowPicture(1));
    }
}

void LevelPlay::buildCommets() {
    for (const CommetSpec& spec : Layout.Commets) {
        // Numbers start at 1 and follow the order of the record, because stopAfterBlast finds a
        // comet again as Commet.at(bodyTag - 1).
        const int number = static_cast<int>(Commet.size()) + 1;
        Node& carrier = spec.Parent ? static_cast<Node&>(line(*spec.Parent)) : *this;
        Commet.push_back(&carrier.adopt(std::make_unique<CommetSprite>(number, spec), CommetDepth));
    }
    if (Layout.BodiesDisabledUntilLaunch) {
        switchCommetBodiesOff();
    }
}

} // namespace game
