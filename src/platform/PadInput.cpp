/*
 * Looks pad buttons up in one table that serves both keys and names, and turns stick positions
 * into held directions. The table is indexed by the button's value, while StickAxis keeps only its
 * last direction between calls.
 */
#include "platform/PadInput.h"

#include <cctype>
#include <string>

#include "platform/VirtualKeys.h"

namespace platform {

namespace {
struct PadEntry {
    std::string_view name;
    int key;
};
// In PadButton order.
constexpr PadEntry padTable[] = {
    {"A", vk::Return}, {"B", vk::Back},  {"X", 'H'},          {"Y", 0},          {"START", vk::Escape},
    {"BACK", 0},       {"UP", vk::Up},   {"DOWN", vk::Down},  {"LEFT", vk::Left}, {"RIGHT", vk::Right},
};
// Catches a button added without a table row; a wrong order would still compile.
static_assert(sizeof padTable / sizeof padTable[0] == std::size_t(PadButton::Count));
}  // namespace

int padButtonKey(PadButton button) {
    return button < PadButton::Count ? padTable[std::size_t(button)].key : 0;
}

std::string_view padButtonName(PadButton button) {
    return button < PadButton::Count ? padTable[std::size_t(button)].name : std::string_view("?");
}

bool padButtonFromName(std::string_view name, PadButton& button) {
    std::string upper(name);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < std::size_t(PadButton::Count); ++i) {
        // Only the given name is upper-cased, so table names must be in capitals. An unknown name
        // leaves button untouched.
        if (padTable[i].name != upper) continue;
        button = PadButton(i);
        return true;
    }
    return false;
}

bool StickAxis::move(int value, int& before, int& after) {
    before = direction_;
    if (direction_ == 0) {
        if (value >= pressAt) direction_ = 1;
        else if (value <= -pressAt) direction_ = -1;
    } else if (value * direction_ < releaseAt) {
        // Released, or flicked straight to the other side.
        direction_ = value >= pressAt ? 1 : value <= -pressAt ? -1 : 0;
    }
    after = direction_;
    return before != after;
}

}  // namespace platform
