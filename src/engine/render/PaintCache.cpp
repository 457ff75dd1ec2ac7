/*
 * Serves pictures by key, painting on a miss and charging each at four bytes a pixel. The map, the
 * age list and the byte total must change together. Trimming runs only after an insert or a budget
 * change, so a picture released later stays until then.
 */
#include "engine/render/PaintCache.hpp"

namespace eng {
namespace {

size_t bytesOf(const Texture& t) {
    return size_t(t.width()) * size_t(t.height()) * 4;
}

}  // namespace

TexturePtr PaintCache::get(std::string_view key, const Paint& paint) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing relinks the node, so the iterator kept in the entry stays valid.
        ages_.splice(ages_.end(), ages_, it->second.age);
        return it->second.texture;
    }
    std::string name(key);
    TexturePtr texture = paint ? paint() : nullptr;
    ++paints_;
    if (!texture) return texture;
    Entry e{texture, bytesOf(*texture), ages_.insert(ages_.end(), name)};
    bytes_ += e.bytes;
    entries_.emplace(std::move(name), std::move(e));
    // The local `texture` still counts as a user here, so the new picture survives its own trim.
    trim();
    return texture;
}

TexturePtr PaintCache::get(std::string_view name, int variant, TexturePtr (*paint)(int)) {
    std::string key(name);
    key += '/';
    key += std::to_string(variant);
    return get(key, [paint, variant] { return paint(variant); });
}

void PaintCache::trim() {
    for (auto age = ages_.begin(); bytes_ > budget_ && age != ages_.end();) {
        auto it = entries_.find(*age);
        // A count of 1 is the cache's own reference.
        if (it->second.texture.use_count() > 1) {
            ++age;
            continue;
        }
        bytes_ -= it->second.bytes;
        entries_.erase(it);
        age = ages_.erase(age);
    }
}

void PaintCache::clear() {
    entries_.clear();
    ages_.clear();
    bytes_ = 0;
}

void PaintCache::setBudget(size_t bytes) {
    budget_ = bytes;
    trim();
}

PaintCache& paintCache() {
    static PaintCache cache;
    return cache;
}

}  // namespace eng
