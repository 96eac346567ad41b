// The scene that plays every level, from that level's record.
//
// level_play.cpp builds it, and the other level_play_*.cpp hold its launching, contacts and outcome.
#pragma once

#include "app/profile.h"
#include "app/screen.h"
#include "level/commet_sprite.h"
#include "level/dot_row.h"
#include "level/hurdles.h"
#include "level/layouts/level_layout.h"
#include "level/top_bar.h"

#include <vector>

namespace game {

class LevelPlay : public Screen {
public:
    /// `layout` has to outlive the scene.
    static ScenePtr createScene(const LevelLayout& layout) {
        return sceneOf(std::make_unique<LevelPlay>(layout));
    }
    explicit LevelPlay(const LevelLayout& layout);

    void contactBegan(Node& a, Node& b) override;
    void keyReleased(int keyCode) override;

private:
    // Local z orders in this layer.
    enum Depth { CommetDepth = 5, ResultDepth = 100, ParticleDepth = 200, PauseDepth = 1000 };

    static constexpr int CountDownStart = 4;
    static constexpr float WinDelay = 0.5f; ///< From "00", or from a level skip, to the overlay.

    void startLevelMusic();
    void buildLines();
    void buildCommets();
    Sprite& line(int number) const { return *Line.at(number - 1); }
    CommetSprite& waitingCommet() const { return *Commet.at(CommetIndex); }

    // Placing, launching and the items.
    void CommetPosition();
    void ArrowMovingMehod();
    void onTouchBegan() override;
    void onTouchMoved() override;
    bool tapButton();
    void launch();
    void passToNextCommet();
    /// Has the comet launched or skipped last wait again, before the one that waited.
    void passBackToLastCommet();
    /// `effect` may add to the change that spends the item: both are saved together once it returns.
    void useItem(const ProfileNumber& item, void (LevelPlay::*effect)(ProfileChange& spending));
    void useShield(ProfileChange& /*spending*/);
    void useGhost(ProfileChange& /*spending*/);
    void skipCommet(ProfileChange& /*spending*/);
    void skipLevel(ProfileChange& spending);

    // Contacts.
    void blast(Node& a, Node& b);
    void stopAfterBlast(Node& node);
    void resetByShield(const Node& a);
    void explodeAt(const Node& node);

    // The countdown and the end.
    void LevellCompleted();
    void Countdown_Flip(float degrees);
    void cancelCountdown();
    void decide(void (LevelPlay::*outcome)(), float seconds);
    void CallLevelComplete();
    void CallLevelFailed();
    void endPlay();
    void switchCommetBodiesOff();
    void Open_Pause();
    void onBackKey() override;

    const LevelLayout& Layout;
    Sprite& Bg = addBackground(*this, "Common_BG.png");
    Label& CountDownLbl;
    TopBar& Bar = add<TopBar>();
    DotRow& Dots = add<DotRow>(Layout);
    Label& LevelNoLbl;
    std::vector<Sprite*> Line;
    Hurdles* Hurdle = nullptr;
    std::vector<CommetSprite*> Commet;

    int CommetIndex = 0; ///< Comets launched or skipped so far, and so the index of the waiting one.
    int CountDown = CountDownStart;
    bool IsFinished = false; ///< No comet waits, or the level is decided: taps are ignored.
    bool IsDecided = false;  ///< Won or lost for good, even if the overlay has yet to come.
    /// A level skip has opened the next level already.
    bool IsFirstWinBooked = false;
};

} // namespace game
