#pragma once
#include <cstdint>
#include <vector>

class Sprite;

// The registered sprites in drawing order (later ones on top). Fixed capacity,
// allocated once; the list does not own the sprites.
class SpriteList {
public:
    explicit SpriteList(int capacity) : capacity_(capacity < 0 ? 0 : capacity) {
        items_.reserve(static_cast<std::size_t>(capacity_));
    }

    // The new index, or -1 (and nothing stored) when the list is full.
    int append(Sprite* sprite) {
        if (count() >= capacity_) return -1;
        items_.push_back(sprite);
        return count() - 1;
    }

    int count() const { return static_cast<int>(items_.size()); }
    int capacity() const { return capacity_; }
    Sprite* operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Sprite*> items_;
    int capacity_;
};
