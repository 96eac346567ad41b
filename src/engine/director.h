// Keeps the stack of scenes and the input switch. The host drives the whole game through this class.
#pragma once

#include "engine/cause.h"
#include "engine/draw_list.h"
#include "engine/scene.h"
#include "engine/ticks.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Director {
public:
    /// A touch that stays within this distance of where it began is a tap on that spot.
    static constexpr float TouchSlop = 10;
    /// Two presses at most this far apart in place, and less than `DoubleClickTime` apart on the host's
    /// clock, are a double click. When the first has changed the scene, itself or through the actions and
    /// timers that it started, the second was meant for the scene that the first left: it reaches no scene at
    /// all, instead of acting on what the change has uncovered. A change that came of anything else leaves it
    /// be.
    static constexpr float DoubleClickReach = 20;
    static constexpr Time DoubleClickTime = std::chrono::milliseconds(500);

    // For the host. Points are in the design area, which is stretched over the whole view.

    void tick();
    const DrawList& draw();
    /// `at` is when the press was made, on a clock of the host's that runs on while the game is halted.
    void touchBegan(Vec2 point, Time at);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void wheelTurned(Vec2 point, float notches);
    void keyReleased(int keyCode);
    /// While false, ticks do nothing and the host may sleep.
    bool isAnimating() const { return animating_; }

    // For the game. Changes of scene take effect once the present tick or event is over.

    /// The design area of `size` is stretched over a view of `viewShape`.
    void setDesignSize(Vec2 size, Vec2 viewShape);
    Vec2 windowSize() const { return windowSize_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation();

    /// Starts the first scene, at once.
    void runScene(ScenePtr scene);
    /// The new scene runs from now on; during a fade the old one is seen, halted, for the first half.
    void replaceScene(ScenePtr scene, float fadeSeconds = 0);
    /// The scene beneath is halted until this one is popped.
    void pushScene(ScenePtr scene, float fadeSeconds = 0);
    /// The last scene stays.
    void popScene();
    Scene* runningScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    /// The scene whose pictures are drawn: in the first half of a fade, the one that it leaves.
    const Scene* seenScene() const { return fade_ && fade_->from != nullptr ? fade_->from : runningScene(); }

    /// The one switch for all touches, keys and contacts. What happens while it is off is lost.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool isInputEnabled() const { return inputEnabled_; }
    /// Shuts out touches and keys, whatever the switch says, until the next change of scene.
    void lockUntilSceneChanges() { locked_ = true; }
    /// Whether a touch or a key would now reach a scene or a dialog.
    bool acceptsInput() const;
    /// The same for a press at `point` and `at`, which may be the second half of a double click.
    bool acceptsPressAt(Vec2 point, Time at) const {
        return acceptsInput() && !isSecondClickAfterAChange(point, at);
    }

    // For plug-ins.

    /// The scale under which a node's circles reach the view round.
    Vec2 trueShapeScale() const { return trueShapeScale_; }
    /// A node that is drawn over every scene and takes no part in time or input.
    Node& overlay() const { return overlay_.layer(); }
    /// Halts the game and gives `dialog` all input, whatever the switch says. Dialogs take turns.
    void showDialog(ScenePtr dialog);
    void closeDialog();
    Scene* dialog() const { return dialogs_.empty() ? nullptr : dialogs_.front().get(); }
    /// Runs `task` at the start of the next tick.
    void post(std::function<void()> task) { posted_.push_back(std::move(task)); }

private:
    struct Change {
        enum class Kind { Replace, Push, Pop, ShowDialog, CloseDialog };
        Kind kind;
        ScenePtr scene;
        float fadeSeconds = 0;
        /// The press that asked for it, if any.
        Cause cause = currentCause();
    };

    struct Fade {
        Scene* from;       ///< Null in the second half, when it is no longer seen.
        ScenePtr replaced; ///< Owns `from` if it is no longer on the stack.
        Time duration;
        Time elapsed{};
    };

    struct Touch {
        Vec2 start;
        Cause press;
        bool moved = false;
    };

    struct Press {
        Vec2 point;
        Time at;
        Cause cause;
        bool changedTheScene = false;
    };

    /// The scene that gets ticks and input.
    Scene* frontScene() const { return dialogs_.empty() ? runningScene() : dialog(); }
    Scene::Gate inputGate() const;
    bool isSecondClickAfterAChange(Vec2 point, Time at) const;
    void cancelTouch();
    void applyChanges();
    void apply(Change& change);
    void changeScene(Change& change);
    void advanceFade();
    void drawScenes();

    Vec2 windowSize_;
    Vec2 trueShapeScale_{1, 1};
    bool animating_ = true;
    bool inputEnabled_ = true;
    bool locked_ = false;
    std::optional<Touch> touch_;
    Cause pressesAccepted_ = NoPress;
    std::optional<Press> lastPress_;

    std::vector<ScenePtr> scenes_;
    std::optional<Fade> fade_;
    Scene overlay_{std::make_unique<Node>()};
    std::deque<ScenePtr> dialogs_;
    std::vector<Change> changes_;
    std::vector<std::function<void()>> posted_;
    DrawList drawList_;
};

} // namespace engine
