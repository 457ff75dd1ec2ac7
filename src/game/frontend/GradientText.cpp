/*
 * Fetches the components its flags ask for once at start, then copies the shared rainbow colour
 * from the match state into them each frame.
 */
#include "game/frontend/GradientText.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void GradientText::onStarted() {
    if (isText) text = gameObject().getComponent<eng::Text>();
    if (isLine) line = gameObject().getComponent<eng::Text>();
    if (isImg) img = gameObject().getComponent<eng::Image>();
}

void GradientText::onFrame() {
    c = match().menus.rainbow;
    // Clearing a flag later stops the painting.
    if (isText && text) text->color = c;
    if (isLine && line) line->outlineColor = c;
    if (isImg && img) img->color = c;
}

}  // namespace hf
