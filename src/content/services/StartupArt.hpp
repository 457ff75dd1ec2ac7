#pragma once
#include "engine/render/Texture.hpp"

// The pictures of the start-up scenes, painted once and shared.
namespace content::startupart {

// The title page's backdrop: a dusk sky over a dojo floor, two ragdolls meeting in the middle.
eng::TexturePtr titleBackdrop();
// The loading page's backdrop: the same sky, darker, without the fighters.
eng::TexturePtr loadingBackdrop();
// A shield with a keyhole, for the privacy pages.
eng::TexturePtr privacyBadge();
// A ring of dots, brightest at the top: the loading indicator turns it.
eng::TexturePtr spinner();

}  // namespace content::startupart
