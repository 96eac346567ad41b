// The draw list: its order, what it leaves out, and particles.
#include "engine/label.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Drawing : public Stage {
protected:
    static std::unique_ptr<Label> label(const std::string& text, Vec2 at = {50, 50}) {
        return std::make_unique<Label>(text, TextStyle{.font = "arial.ttf", .size = 10}, at);
    }
    // Names come in drawing order, the backmost first. The cast relies on the headless engine's
    // images being `NamedImage` objects.
    static std::vector<std::string> drawn() {
        std::vector<std::string> names;
        for (const Quad& quad : director().draw().quads()) {
            names.push_back(static_cast<const headless::NamedImage*>(quad.image)->name);
        }
        return names;
    }
};

TEST_F(Drawing, GlobalZIsNotInheritedAndTheTreeDecidesAmongEquals) {
    auto& raised = layer().adopt(label("raised"));
    raised.globalZ = 1;
    raised.adopt(label("its child"));
    layer().adopt(label("high"), 5);
    layer().adopt(label("late"));
    // Only "raised" has global z 1, so it is drawn last, even over its own child. The others share
    // global z 0 and fall back on the tree, where "high" with its local order 5 comes after
    // "late".
    EXPECT_THAT(drawn(), ElementsAre("its child", "late", "high", "raised"));
}

TEST_F(Drawing, LeavesOutWhatIsHiddenParkedMissingOrBehindAnOpaqueBackground) {
    layer().adopt(label("behind"));
    auto& background = layer().add<Sprite>("LS_BG.png", Vec2{384, 512});
    layer().adopt(label("parked", {1e8, 1e8}));
    layer().add<Sprite>("no such picture.png", Vec2{50, 50});
    auto& hidden = layer().add<Node>();
    hidden.visible = false;
    hidden.adopt(label("child of a hidden node"));
    EXPECT_THAT(drawn(), ElementsAre("LS_BG.png"));

    // At 254 the picture is no longer fully opaque, so what it covers has to be drawn again.
    background.opacity = 254;
    EXPECT_THAT(drawn(), ElementsAre("behind", "LS_BG.png"));
}

TEST_F(Drawing, FramesTakeTurnsForEver) {
    layer().add<Sprite>("Loading_1.png", Vec2{300, 300}).animate({"Loading_1.png", "Loading_2.png"}, 0.3f);
    tick();
    for (const char* frame : {"Loading_1.png", "Loading_2.png", "Loading_1.png"}) {
        EXPECT_THAT(drawn(), ElementsAre(frame));
        // The wait is as long as one frame, so each look finds the next picture, and the third
        // shows the return to the first.
        wait(0.3f);
    }
}

TEST_F(Drawing, ParticlesStayBehindAMovingEmitterAndUseNoneOfTheGamesRandomNumbers) {
    // Comparing two generators compares their whole state, so even one number drawn by the
    // particles would show.
    const std::mt19937 randomBefore = system.random;
    auto& emitter = layer().add<ParticleEmitter>("particle_texture_1.plist", Vec2{100, 500});
    emitter.run(moveTo(1, {700, 500}));
    wait(1);
    const auto quads = director().draw().quads();
    ASSERT_THAT(quads, testing::Not(IsEmpty()));
    // The emitter stands at 700 by now. The first quad must lie more than 100 behind it and the
    // last less than 30, which fails if particles travel along with their emitter.
    EXPECT_LT(quads.front().placement({0.5, 0.5}).x, 600);
    EXPECT_GT(quads.back().placement({0.5, 0.5}).x, 670);
    EXPECT_EQ(system.random, randomBefore);

    // Stopping ends only the supply: particles already in the air are still drawn, and the node
    // leaves the layer once they are gone.
    emitter.stop();
    emitter.removeWhenFinished();
    tick();
    EXPECT_THAT(drawn(), testing::Not(IsEmpty()));
    wait(3);
    EXPECT_THAT(layer().children(), IsEmpty());
}

} // namespace
} // namespace engine
