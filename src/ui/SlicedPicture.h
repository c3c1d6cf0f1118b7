// A sliced picture on screen: its end pieces and middle tiles side by side, each at its own size when
// the picture is shown at its own size (and all scaled alike when it is stretched).
#pragma once

#include <string>
#include <vector>

#include "art/SlicedImage.h"
#include "platform/GameObject.h"
#include "platform/UiImage.h"

namespace Ui {

// The pieces as children of `parent`, filling `size` pixels around its centre, in drawing order
// before anything added to `parent` later. `catchTouches` makes them stop touches as one picture would.
std::vector<Platform::UiImage*> SlicedPieces(Platform::GameObject& parent, Platform::Vec2 size,
                                             const Art::SlicedImage& picture, bool catchTouches);

// An object `name` at `at` holding the pieces, for a panel that other pieces are laid on.
Platform::GameObject& SlicedPicture(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                                    Platform::Vec2 size, const Art::SlicedImage& picture);
// The same for a banded picture: its three bands one above the other, each sliced.
Platform::GameObject& SlicedPicture(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                                    Platform::Vec2 size, const Art::BandedImage& picture);

}  // namespace Ui
