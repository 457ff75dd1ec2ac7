#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.hpp"

namespace eng {

// Pictures painted in code, kept by name so that a scene loaded again (or another scene that
// shows the same art) does not paint them again. This holds painted pixels in memory; what a
// renderer has uploaded of them is TextureCache's business.
//
// The cache is bounded in bytes: when a new picture takes it over its budget, the pictures asked
// for longest ago that nothing else holds any more (no sprite shows them) are let go, and painted
// anew if they are asked for again. A picture still in use is never let go, since dropping it
// would free nothing and the next ask would paint a second copy of it.
class PaintCache {
  public:
    // What is kept beyond the pictures in use: a scene painted afresh costs a few tens of
    // milliseconds, while every megabyte kept here is also a megabyte of a phone's memory, the
    // more so as the renderer keeps copies of whatever is drawn from them.
    static constexpr size_t kDefaultBudget = size_t(16) << 20;
    using Paint = std::function<TexturePtr()>;

    explicit PaintCache(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    // The picture kept under `key`, painted by `paint` the first time (a null painting is not
    // kept). Keys name the art and every choice that changes it ("limb/3/12/bruised").
    TexturePtr get(std::string_view key, const Paint& paint);
    // One painter for a row of art: paint(variant), kept as "<name>/<variant>".
    TexturePtr get(std::string_view name, int variant, TexturePtr (*paint)(int));
    bool contains(std::string_view key) const { return entries_.contains(key); }

    // Lets every picture go (those in use live on with their users).
    void clear();
    void setBudget(size_t bytes);
    size_t budget() const { return budget_; }
    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }
    uint64_t paintCount() const { return paints_; }

  private:
    struct Entry {
        TexturePtr texture;
        size_t bytes = 0;
        std::list<std::string>::iterator age;  // its place in ages_
    };
    void trim();
    // Looked up by string_view, so that a hit allocates nothing.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    size_t budget_;
    size_t bytes_ = 0;
    uint64_t paints_ = 0;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    std::list<std::string> ages_;  // keys, the one asked for longest ago first
};

// The game's one cache of painted art.
PaintCache& paintCache();

}  // namespace eng
