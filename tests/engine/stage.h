// A fixture for the engine's tests: a running engine with one empty scene, and a node that keeps a diary.
#pragma once

#include "headless/headless_engine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {

using Diary = std::vector<std::string>;

inline ScenePtr emptyScene() {
    return std::make_unique<Scene>(std::make_unique<Node>());
}

/// Follows every touch without swallowing it, as a screen's layer does, and notes all that it is told.
class Witness : public Node {
public:
    Witness(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

    void first() { note("first"); }
    void second() { note("second"); }

    TouchClaim touchBegan(Vec2 /*point*/) override {
        note("began");
        return TouchClaim::Share;
    }
    void touchMoved(Vec2 /*point*/) override { note("moved"); }
    void touchEnded(Vec2 /*point*/) override { note("ended"); }
    void keyReleased(int /*keyCode*/) override { note("key"); }
    void contactBegan(Node& a, Node& b) override {
        note(std::to_string(a.body->tag) + "+" + std::to_string(b.body->tag));
    }

private:
    void note(const std::string& event) { diary_.push_back(name_ + " " + event); }

    Diary& diary_;
    std::string name_;
};

class Stage : public testing::Test, public headless::HeadlessEngine {
protected:
    Stage() {
        director().setDesignSize({768, 1024}, {768, 1313});
        director().runScene(emptyScene());
    }

    /// Replaces the scene by one whose layer is a witness.
    Witness& runWitness(const std::string& name) {
        director().runScene(std::make_unique<Scene>(std::make_unique<Witness>(diary, name)));
        return dynamic_cast<Witness&>(layer());
    }
    /// What was noted since the last call.
    Diary news() { return std::exchange(diary, {}); }

    Diary diary;
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return length(arg - point) <= tolerance;
}

} // namespace engine
