// The stand-in for a picture that could not be loaded.
//
// A sprite or button whose picture is missing shows this square at a touchable size instead of
// vanishing, so the player still sees where it is and can still press it: a missing button
// picture never strands a screen.
#pragma once

#include <memory>

#include "engine/pictures/texture.h"

namespace engine {

// Side of the stand-in, in design units: a comfortable finger target.
inline constexpr float kMissingPictureSide = 96;

// The shared stand-in picture (a pale square with a dark frame and a cross), made once from pixels.
std::shared_ptr<Texture> missingPicture();

}  // namespace engine
