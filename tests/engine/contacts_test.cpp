// Where bodies are, and when their contacts are reported.
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bodies : public Stage {
protected:
    Bodies() { runWitness("contact"); }

    static Node& addBody(Node& parent, int tag, Vec2 at) {
        auto& node = parent.add<Node>();
        node.position = at;
        // Every body made here has radius 20, so two of them touch once their centres are less
        // than 40 apart. The distances in the tests below sit just on either side of that.
        node.body = Body{.radius = 20, .tag = tag, .categoryMask = 1, .contactTestMask = 1};
        return node;
    }
};

TEST_F(Bodies, AContactBeginsOnceAndAgainOnlyAfterParting) {
    addBody(layer(), 1, {0, 0});
    Node& other = addBody(layer(), 2, {39, 0});
    other.body->enabled = false;
    tick();
    EXPECT_THAT(news(), IsEmpty());
    other.body->enabled = true;
    tick(10);
    EXPECT_THAT(news(), ElementsAre("contact 1+2"));
    // At x 50 the bodies are parted, and the way back to 0 brings them together again, so exactly
    // one new report is due.
    other.run(sequence(moveTo(0.1f, {50, 0}), moveTo(0.1f, {0, 0})));
    wait(1);
    EXPECT_THAT(news(), ElementsAre("contact 1+2"));
}

TEST_F(Bodies, AContactThatBeginsWhileInputIsOffOrWithoutMatchingMasksIsNeverReported) {
    addBody(layer(), 1, {0, 0});
    addBody(layer(), 2, {0, 0});
    director().setInputEnabled(false);
    tick();
    director().setInputEnabled(true);
    // Its category still matches what the other two test for, so a match in one direction alone
    // must not be enough for a report.
    addBody(layer(), 3, {0, 0}).body->contactTestMask = 0;
    tick(5);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Bodies, SitAtTheDrawnCentreAndAreMeasuredBeforeTheLayersSqueeze) {
    layer().scale.y = 0.78f;
    auto& carrier = layer().add<Node>();
    carrier.position = {300, 300};
    carrier.rotation = 90;
    Node& orbiter = addBody(carrier, 1, {0, 100});
    orbiter.size = {74, 80};
    // The centre lies (0.5 - 2.5) * 74 = -148 from the anchor along the node's own x.
    orbiter.anchor = {2.5, 0.5};
    // The carrier's turn takes the anchor to (400, 300), and the picture from its left to above it.
    EXPECT_THAT(orbiter.centreInLayer(), IsNear(Vec2{400, 448}, 0.01f));

    // With a reach of 40, the body 41 away must miss and the one 39 away must hit. Measured after
    // the squeeze, 41 would shrink to about 32 and touch too.
    addBody(layer(), 2, {400, 448 + 41});
    addBody(layer(), 3, {400, 448 - 39});
    tick();
    EXPECT_THAT(news(), ElementsAre("contact 1+3"));
}

TEST_F(Bodies, AVelocityCarriesANodeAwayFromUnderItsActions) {
    Node& node = addBody(layer(), 1, {0, 0});
    node.run(moveTo(2, {200, 0}));
    // The move is halfway to x 200 after a second, while the velocity has added 600 to y. An
    // action that set whole positions would pull y back to 0.
    node.body->velocity = {0, 600};
    wait(1);
    EXPECT_THAT(node.centreInLayer(), IsNear(Vec2{100, 600}, 0.01f));
}

} // namespace
} // namespace engine
