#pragma once
#include <functional>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// A panel over a paused or finished fight dims the whole screen with a translucent fill, and
// everything under it (the arena, the fighters at rest, the HUD) is drawn and blended anew every
// frame although it does not change. On SDL's software renderer that is most of such a frame.
//
// This keeps the picture as it stands after such a fill, once everything up to it was the same
// in two frames in a row, and blits it in later frames for as long as those calls stay the same
// (same textures with the same contents, rectangles, angles, flips and colours). The picture is
// exactly what drawing the calls would give. Calls are held back from the start of a frame only
// while they match the last frame's up to its deepest such fill; any difference lets them all go
// at once, in order.
class StillUnderlay {
  public:
    using Submit = std::function<void(DrawCommand)>;

    explicit StillUnderlay(SDL_Renderer* renderer);
    ~StillUnderlay();
    StillUnderlay(const StillUnderlay&) = delete;
    StillUnderlay& operator=(const StillUnderlay&) = delete;

    void beginFrame(Vec2 view);
    // The next call of the frame: passed to `submit` now, or held.
    void take(DrawCommand command, const Submit& submit);
    // Lets held calls go: at the end of the frame, and before a texture they use may change.
    void release(const Submit& submit);
    // Forgets the kept picture (a lost device takes its texture along).
    void clear();
    // Frames that blitted the kept picture instead of drawing what it shows.
    uint64_t reuseCount() const { return reuses_; }

  private:
    bool isCover(const DrawCommand& c) const;
    bool keptPictureShows(size_t count) const;
    bool keep(size_t count);

    SDL_Renderer* renderer_;
    Vec2 view_;
    std::vector<DrawCommand> last_, now_;  // every call of the last frame / of this one so far
    long lastCover_ = -1;                  // index of the deepest cover in last_
    long matchedCover_ = -1;               // ... in now_, matching last_ so far
    bool holding_ = false;
    std::vector<DrawCommand> held_;  // now_'s first calls, not yet submitted
    SDL_Texture* picture_ = nullptr;
    Vec2 pictureView_;
    std::vector<DrawCommand> pictureShows_;  // the calls whose outcome the picture is
    std::vector<uint8_t> pixels_;
    uint64_t reuses_ = 0;
};

}  // namespace eng
