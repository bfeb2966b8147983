#pragma once
#include <vector>

#include "gfx/Rect.h"

// Rectangles of one render pass. Fixed capacity, allocated once; a full list
// silently drops further rectangles.
class RectList {
public:
    explicit RectList(int capacity) : capacity_(capacity < 0 ? 0 : capacity) {
        items_.reserve(static_cast<std::size_t>(capacity_));
    }

    void clear() { items_.clear(); }

    // The new index, or -1 when the list is full.
    int append(const Rect& rect) {
        if (count() >= capacity_) return -1;
        items_.push_back(rect);
        return count() - 1;
    }

    void replace(int index, const Rect& rect) { items_[static_cast<std::size_t>(index)] = rect; }

    // The last entry takes the place of the removed one.
    void removeAt(int index) {
        items_[static_cast<std::size_t>(index)] = items_.back();
        items_.pop_back();
    }

    // Adds rect merged with every entry it overlaps or touches, so that the
    // entries stay pairwise apart and no pixel is drawn twice in one pass.
    void addDirty(const Rect& rect);

    int count() const { return static_cast<int>(items_.size()); }
    int capacity() const { return capacity_; }
    const Rect& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Rect> items_;
    int capacity_;
};
