/*
 * Turns SDL controller events into pad messages on the caller's queue. translate is the way in: it
 * keeps the list of open pads up to date, maps buttons directly, and hands axis motion to stick,
 * which reports a direction as if it were a button. The two axis states belong to the object and
 * not to a pad, so all open pads move the same stick.
 */
#include "platform/sdl/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// On false, button is left unset, so the caller must not read it.
bool padButtonOf(uint8_t sdlButton, PadButton& button) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: button = PadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: button = PadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: button = PadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: button = PadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_START: button = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_BACK: button = PadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: button = PadButton::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = PadButton::Down; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = PadButton::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = PadButton::Right; return true;
        default: return false;
    }
}

void pushDirection(int direction, PadButton negative, PadButton positive, MessageKind kind,
                   std::deque<WindowMessage>& out) {
    if (direction != 0) out.push_back(WindowMessage::pad(kind, direction < 0 ? negative : positive));
}

}  // namespace

// Pads are closed while their subsystem still runs. The quit is paired with a successful start
// only, because SDL counts how often a subsystem was started.
SdlGamepads::~SdlGamepads() {
    for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::start() {
    if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool SdlGamepads::translate(const SDL_Event& event, std::deque<WindowMessage>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is the instance
            // id, hence the different lookup below.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) open_.push_back(pad);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
            const auto found = std::find(open_.begin(), open_.end(), gone);
            // An id that belongs to no open pad gives null, which is never in open_, so nothing is
            // closed.
            if (found != open_.end()) {
                SDL_GameControllerClose(*found);
                open_.erase(found);
            }
            // A stick held while the pad went away must not stay held.
            releaseStick(out);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton button;
            // A button without a game meaning still counts as handled: the event was a
            // controller's, even though no message results.
            if (!padButtonOf(event.cbutton.button, button)) return true;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            out.push_back(WindowMessage::pad(down ? MessageKind::PadDown : MessageKind::PadUp, button));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            stick(event.caxis.axis, event.caxis.value, out);
            return true;
        default: return false;
    }
}

void SdlGamepads::stick(int axis, int value, std::deque<WindowMessage>& out) {
    const bool isX = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!isX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    StickAxis& held = isX ? horizontal_ : vertical_;
    const PadButton negative = isX ? PadButton::Left : PadButton::Up;
    const PadButton positive = isX ? PadButton::Right : PadButton::Down;
    int before = 0, after = 0;
    if (!held.move(value, before, after)) return;
    // The release goes out before the press, so opposite directions are never held together: a
    // jump from -1 to 1 on the horizontal axis gives PadUp Left, then PadDown Right. A 0 on either
    // side adds no message.
    pushDirection(before, negative, positive, MessageKind::PadUp, out);
    pushDirection(after, negative, positive, MessageKind::PadDown, out);
}

void SdlGamepads::releaseStick(std::deque<WindowMessage>& out) {
    int before = 0, after = 0;
    // Moving the axis to its centre leaves only the old direction to report, so after is not
    // needed.
    if (horizontal_.move(0, before, after)) pushDirection(before, PadButton::Left, PadButton::Right, MessageKind::PadUp, out);
    if (vertical_.move(0, before, after)) pushDirection(before, PadButton::Up, PadButton::Down, MessageKind::PadUp, out);
}

}  // namespace platform
