// Reads a particle file: an XML property list whose keys are the names in engine::ParticleDefinition.
//
// A varied value `life` is given as "life" and "lifeSpread", a vector `area` as "areaX" and "areaY", and
// "colors" as an array of "#rrggbbaa". What is left out keeps its default.
#pragma once

#include "engine/particle_definition.h"

#include <filesystem>
#include <optional>

namespace desktop {

/// Nothing if the file is damaged, has an unknown key, or asks for something absurd.
std::optional<engine::ParticleDefinition> readParticleFile(const std::filesystem::path& file);

} // namespace desktop
