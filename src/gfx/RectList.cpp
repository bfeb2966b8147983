#include "gfx/RectList.h"

void RectList::addDirty(const Rect& rect) {
    // Inside an entry it changes nothing: the entries are apart, so no other
    // one can touch it. Most of a moving board's pieces land here.
    for (const Rect& e : items_)
        if (e.left <= rect.left && e.top <= rect.top && rect.right <= e.right && rect.bottom <= e.bottom) return;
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
