#include "gfx/RectList.h"

void RectList::addDirty(const Rect& rect) {
    Rect merged = rect;
    // A grown rectangle may now reach entries already passed, hence the
    // repeated passes.
    bool grew = true;
    while (grew) {
        grew = false;
        int i = 0;
        while (i < count()) {
            if (overlaps(items_[static_cast<std::size_t>(i)], merged)) {
                merged = unite(merged, items_[static_cast<std::size_t>(i)]);
                removeAt(i);
                grew = true;
            } else {
                ++i;
            }
        }
    }
    append(merged);
}
