// The pictures of the desktop advertisements: made-up products, the "Advertisement" badge, the close
// disc and the banner's strip, drawn at the pixel size the overlay asks for.
#pragma once

#include "platform/Image.h"

namespace Art {

// The two made-up products the simulated ads advertise.
enum class AdProduct {
    GemGarden,  // a puzzle game: a faceted gem over green hills
    SkyTrip,    // a travel app: a hot-air balloon over a sunset
};

// The product's scene on a rounded card of width x height pixels. Its shapes are broad and softly
// shaded, so it is marked smooth: it may be held smaller than it shows and stretched smoothly.
Platform::ImagePtr AdProductPicture(int width, int height, AdProduct product);
// The product's rounded-square app icon.
Platform::ImagePtr AdProductIcon(int size, AdProduct product);
// A yellow pill behind the word "Advertisement" (or "Ad"); the word is a label laid over it.
Platform::ImagePtr AdBadge(int width, int height);
// A dark translucent disc with a white cross: the close button of a full-screen ad.
Platform::ImagePtr AdCloseDisc(int size);
// The banner's white strip with a thin grey top edge.
Platform::ImagePtr AdBannerStrip(int width, int height);

}  // namespace Art
