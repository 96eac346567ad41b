// The pictures and the trail of the comet skin in use.
#pragma once

#include "app/layout.h"
#include "app/profile.h"

namespace game {

inline std::string skinPicture() {
    return numbered("Commet_", SelectedBall);
}

inline std::string skinTrail() {
    return numbered("particle_texture_", SelectedBall, ".plist");
}

/// Has `commet` leave the particles of `file` behind it.
inline ParticleEmitter& addTrail(Node& commet, std::string_view file) {
    auto& trail = commet.add<ParticleEmitter>(file, commet.size / 2);
    trail.scale = {0.5, 0.5};
    trail.opacity = 180;
    return trail;
}

} // namespace game
