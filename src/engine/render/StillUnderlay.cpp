/*
 * Saves redrawing what lies under a full-screen fill while it repeats from frame to frame.
 * beginFrame turns the previous frame's commands into the reference, and take holds back new ones
 * as long as they equal it. release then either blits the kept picture or submits the held
 * commands and reads the result back. With an unchanged scene, the second frame makes the picture
 * and the third is the first to use it.
 */
#include "engine/render/StillUnderlay.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.hpp"

namespace eng {

StillUnderlay::StillUnderlay(SDL_Renderer* renderer) : renderer_(renderer) {}

StillUnderlay::~StillUnderlay() {
    clear();
}

void StillUnderlay::clear() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    pictureShows_.clear();
    last_.clear();
    now_.clear();
    held_.clear();
    holding_ = false;
}

bool StillUnderlay::isCover(const DrawCommand& c) const {
    return c.kind == DrawCommand::Kind::Fill && c.dest.x <= 0 && c.dest.y <= 0 &&
           c.dest.right() >= view_.x && c.dest.bottom() >= view_.y;
}

void StillUnderlay::beginFrame(Vec2 view) {
    view_ = view;
    last_.swap(now_);
    now_.clear();
    lastCover_ = -1;
    // The last cover wins, since a later one lets more commands be replaced by the picture.
    for (size_t i = 0; i < last_.size(); ++i)
        if (isCover(last_[i])) lastCover_ = long(i);
    matchedCover_ = -1;
    holding_ = lastCover_ >= 0;
    held_.clear();
    // No panel any more: the picture (as large as the screen) goes.
    if (lastCover_ < 0 && picture_) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
        pictureShows_.clear();
    }
}

// Commands must arrive in drawing order, as each is compared with the one at the same index last
// frame. If a frame ends while commands are still held, they stay undrawn until release runs, and
// the next beginFrame drops them.
void StillUnderlay::take(DrawCommand c, const Submit& submit) {
    const size_t at = now_.size();
    now_.push_back(c);
    if (holding_) {
        if (long(at) <= lastCover_ && c == last_[at]) {
            if (isCover(c)) matchedCover_ = long(at);
            held_.push_back(std::move(c));
            if (long(at) == lastCover_) release(submit);
            return;
        }
        // The first difference ends the holding for this frame; what was held has to be submitted
        // before this command to keep the order.
        release(submit);
    }
    submit(std::move(c));
}

void StillUnderlay::release(const Submit& submit) {
    if (!holding_) return;
    holding_ = false;
    size_t done = 0;
    // An earlier cover still counts after a mismatch: with covers at 4 and 9 and a difference at
    // 7, commands 0 to 4 come from the picture and 5 and 6 are submitted again.
    if (matchedCover_ >= 0) {
        done = size_t(matchedCover_) + 1;
        if (keptPictureShows(done)) {
            DrawCommand blit;
            blit.kind = DrawCommand::Kind::Copy;
            blit.texture = picture_;
            blit.src[2] = int(pictureView_.x), blit.src[3] = int(pictureView_.y);
            blit.dest = {0, 0, pictureView_.x, pictureView_.y};
            blit.blend = false;
            blit.smooth = false;
            submit(std::move(blit));
            ++reuses_;
        } else {
            // The picture has to be read back right here, before any command above the cover is
            // drawn into the target.
            for (size_t i = 0; i < done; ++i) submit(std::move(held_[i]));
            // The same as the last frame up to here: likely to stay so while the panel is up.
            keep(done);
        }
    }
    for (size_t i = done; i < held_.size(); ++i) submit(std::move(held_[i]));
    held_.clear();
}

bool StillUnderlay::keptPictureShows(size_t count) const {
    return picture_ && pictureView_ == view_ && pictureShows_.size() == count &&
           std::equal(pictureShows_.begin(), pictureShows_.end(), now_.begin());
}

bool StillUnderlay::keep(size_t count) {
    const int w = int(view_.x), h = int(view_.y);
    // Forgetting the old list first means a failure below leaves a picture that matches nothing,
    // so it is not blitted.
    pictureShows_.clear();
    if (picture_ && pictureView_ != view_) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
    if (!picture_) {
        picture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!picture_) {
            Log::warn(std::string("Still underlay: no texture to keep the picture in: ") +
                      SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        pictureView_ = view_;
    }
    pixels_.resize(size_t(w) * size_t(h) * 4);
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) !=
            0 ||
        SDL_UpdateTexture(picture_, nullptr, pixels_.data(), w * 4) != 0)
        return false;
    pictureShows_.assign(now_.begin(), now_.begin() + long(count));
    return true;
}

}  // namespace eng
