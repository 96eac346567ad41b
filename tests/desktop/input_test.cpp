/*
 * Feeds SDL events and window sizes to the desktop code and checks what reaches a game layer. Each
 * input test runs a scene whose layer is a Listener, passes events through forwardInput with a
 * fixed Viewport, and then compares what the Listener wrote down. The last test sends no events
 * and checks largestFit alone.
 */
#include "desktop/input.h"

#include <gmock/gmock.h>

#include <functional>

namespace desktop {
namespace {

using engine::Vec2;
using testing::ElementsAre;

class Listener : public engine::Node {
public:
    engine::TouchClaim touchBegan(Vec2 point) override {
        note("began", point);
        return engine::TouchClaim::Share;
    }
    void touchMoved(Vec2 point) override { note("moved", point); }
    void touchEnded(Vec2 point) override {
        note("ended", point);
        if (onEnded) {
            onEnded();
        }
    }
    bool wheelTurned(Vec2 point, float notches) override {
        note(notches > 0 ? "wheel up" : "wheel down", point);
        return true;
    }
    void keyReleased(int keyCode) override { heard.push_back("key " + std::to_string(keyCode)); }

    std::vector<std::string> heard;
    // Empty unless a test sets it, hence the check in touchEnded: calling an empty std::function
    // throws.
    std::function<void()> onEnded;

private:
    void note(const std::string& what, Vec2 point) {
        heard.push_back(what + " " + std::to_string(static_cast<int>(point.x)) + "," +
                        std::to_string(static_cast<int>(point.y)));
    }
};

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    return {.key = {.type = type, .keysym = {.sym = code}}};
}

/// In a view of 100 x 200 pixels between bars of 100, which shows a design area of 400 x 400.
std::vector<std::string> heardOf(std::initializer_list<SDL_Event> events) {
    engine::Director director;
    director.runScene(std::make_unique<engine::Scene>(std::make_unique<Listener>()));
    for (const SDL_Event& event : events) {
        forwardInput(event, Viewport({300, 200}, {1, 2}, {400, 400}), director);
    }
    // Returned as a copy, because the Listener goes away with the director. The cast holds because
    // the scene above was made with a Listener.
    return static_cast<Listener&>(director.runningScene()->layer()).heard;
}

TEST(Input, TheLeftButtonIsATouchThatMayWanderOffTheView) {
    // A pixel is 400 / 100 = 4 design units wide and 400 / 200 = 2 high, and counts at its centre,
    // with y turned upwards. Pixel (110, 0) gives x = 10.5 * 4 = 42 and y = 199.5 * 2 = 399. The
    // release at 250 lies in the right bar and still ends the touch, at 150.5 * 4 = 602.
    EXPECT_THAT(heardOf({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 110, 0),
                         {.motion = {.type = SDL_MOUSEMOTION, .x = 199, .y = 199}},
                         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 199, 199),
                         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 250, 199)}),
                ElementsAre("began 42,399", "moved 398,1", "ended 602,1"));
}

TEST(Input, EscapeGoesBackTheWheelScrollsAndNothingElseCounts) {
    // The press at x = 99 is one pixel outside the view, so the release at 150, though inside, has
    // no touch to end.
    EXPECT_THAT(heardOf({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 99, 50),
                         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 50),
                         button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 150, 50),
                         key(SDL_KEYUP, SDLK_SPACE),
                         key(SDL_KEYDOWN, SDLK_ESCAPE),
                         key(SDL_KEYUP, SDLK_ESCAPE),
                         {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1, .mouseX = 110, .mouseY = 0}}}),
                ElementsAre("key 6", "wheel up 42,399"));
}

TEST(Input, APressCarriesTheTimeOfItsEvent) {
    // The first click opens a scene. A second one on the same spot is a double click, and dropped, only
    // within half a second of SDL's clock.
    for (const auto& [millisecondsApart, heard] : {std::pair{400, 0}, {600, 2}}) {
        engine::Director director;
        director.runScene(std::make_unique<engine::Scene>(std::make_unique<Listener>()));
        auto& opener = static_cast<Listener&>(director.runningScene()->layer());
        // The pushed Listener gets no onEnded, so a second click that arrives there opens nothing
        // more.
        opener.onEnded = [&] {
            director.pushScene(std::make_unique<engine::Scene>(std::make_unique<Listener>()));
        };
        const Viewport viewport({300, 200}, {1, 2}, {400, 400});
        for (const Uint32 at : {1000U, 1000U + millisecondsApart}) {
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                const SDL_Event click{
                    .button = {.type = type, .timestamp = at, .button = SDL_BUTTON_LEFT, .x = 150, .y = 50}};
                forwardInput(click, viewport, director);
            }
        }
        // The running scene is the opened one by now. At 400 ms it hears nothing; at 600 ms it
        // hears a press and a release, which makes 2.
        EXPECT_EQ(static_cast<Listener&>(director.runningScene()->layer()).heard.size(), heard)
            << millisecondsApart << " ms apart";
    }
}

TEST(Viewport, AWindowMadeToFitAnyDisplayHasNoBars) {
    constexpr Vec2 Shape{768, 1313};
    for (int height = 300; height < 2200; ++height) {
        for (const Vec2 room : {Vec2{4000, 1.f * height}, Vec2{1.f * height, 4000}}) {
            const Vec2 window = largestFit(Shape, room);
            // Fitting the shape into its own result must change nothing, to the last bit, or
            // rounding would leave a bar.
            ASSERT_EQ(largestFit(Shape, window), window);
            ASSERT_TRUE(window.x == room.x || window.y == room.y);
        }
    }
}

} // namespace
} // namespace desktop
