// The application object: launches the game, and is told when it leaves and regains the foreground.
#pragma once

#include "app/obj_class.h"
#include "app/save_notice.h"
#include "engine/geometry.h"
#include "plugins/plugins.h"

#include <optional>

namespace game {

/// The area in which every layout is given. It is stretched over the whole view.
inline constexpr engine::Vec2 DesignSize{768, 1024};

/// What the host needs to know before it opens the view.
struct ViewAttributes {
    const char* name = "Vorlune";
    engine::Vec2 shape{768, 1313}; ///< Only a view of this shape keeps the circles round.
    int bitsPerColorChannel = 8;   ///< Red, green, blue and alpha alike.
    int depthBits = 24;
    int stencilBits = 8;
};

/// Needs a running engine, and plug-ins that outlive it.
class GameApp {
public:
    static constexpr ViewAttributes View{};

    explicit GameApp(const plugins::Plugins& plugins);

    /// Loads the profile, starts the plug-ins and the music, and runs the splash scene.
    void launch();
    void enterBackground();
    void enterForeground();

private:
    void startPlugins() const;

    plugins::Plugins plugins_;
    ObjClass bridge_;
    std::optional<SaveNotice> saveNotice_;
};

} // namespace game
