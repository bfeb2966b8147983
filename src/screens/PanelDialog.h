#pragma once
// The shape every dialog shares: a 491 x 600 panel that slides down from
// above the screen into the board area (x 300 to 790), stops with its top
// at the dialog's final top, waits for the player and slides back up. Its
// picture is the one dialog canvas of the screen manager; each dialog
// composes into it when it opens and whenever its content changes, which
// works because only one dialog is ever on screen.
//
// States: Closed -> Opening -> Open (reached by tick) -> Finished (the
// player answered) -> Closing -> Closed. The screen manager starts every
// step but Open and Finished. The panel moves 15 pixels a tick and the last
// step snaps to the final position, so no frame shows it beyond that.
#include <cstdint>

#include "gfx/Rect.h"
#include "gfx/Sprite.h"

class BitmapStore;
class Image;
class ImageSource;
class PlateButton;
class SoundPlayer;
class SpriteList;
struct SettingsRecord;

namespace DialogState {
inline constexpr uint8_t Open = 0;
inline constexpr uint8_t Closed = 1;
inline constexpr uint8_t Opening = 2;
inline constexpr uint8_t Closing = 3;
inline constexpr uint8_t Finished = 4;
}  // namespace DialogState

// What every dialog is built with; nothing is owned.
struct DialogContext {
    BitmapStore* store = nullptr;  // holds the canvas
    const ImageSource* images = nullptr;
    SettingsRecord* settings = nullptr;
    SoundPlayer* sound = nullptr;
    int canvasId = -1;
};

class PanelDialog {
public:
    static constexpr int panelLeft = 300;
    static constexpr int panelWidth = 491;
    static constexpr int panelHeight = 600;
    static constexpr int closedTop = -600;
    static constexpr int slideStep = 15;
    static constexpr int backgroundImage = 251;
    static constexpr int bottomEdgeImage = 252;
    static constexpr int rightEdgeImage = 253;
    static constexpr int rightEdgeX = 791;

    explicit PanelDialog(int finalTop);
    virtual ~PanelDialog() = default;
    PanelDialog(const PanelDialog&) = delete;
    PanelDialog& operator=(const PanelDialog&) = delete;

    void build(const DialogContext& context);
    // Panel, right edge and bottom edge, in this order.
    bool registerSprites(SpriteList& list);

    void setState(uint8_t newState);
    void tick();

    // Left button down and up; each answers whether it was taken.
    virtual bool press(int x, int y) { return standardPress(x, y); }
    virtual bool release(int x, int y) { return standardRelease(x, y); }
    virtual void hover(int /*x*/, int /*y*/) {}
    virtual bool keyUp(int /*key*/) { return false; }

    // Keyboard and gamepad play. Up/Down, Left/Right and Tab/Shift+Tab move a
    // visible highlight between the dialog's entries; Enter (any confirm key)
    // presses the highlighted entry through press and release at its centre,
    // exactly as a mouse click there. Before the first move no entry is lit
    // and every key keeps the meaning the dialog gives it. Each answers
    // whether it took the key.
    bool moveFocus(int step);
    bool pressFocus();
    // Left/Right: the level selection's arrows answer them; elsewhere they
    // move the highlight.
    virtual bool sideKey(int direction) { return moveFocus(direction); }
    int focus() const { return focus_; }
    // The entries the highlight visits, in screen coordinates, in order.
    // The plate buttons that are shown, unless a dialog lists more.
    virtual int focusCount();
    virtual bool focusRect(int index, Rect& rect);

    uint8_t state() const { return state_; }
    int finalTop() const { return finalTop_; }
    int panelTop() const { return panel_.y.toInt(); }
    const Sprite& panelSprite() const { return panel_; }
    const Sprite& bottomEdgeSprite() const { return bottomEdge_; }

    // Draws background, content and buttons into the canvas and has the
    // panel redrawn.
    void compose();

protected:
    // Puts the buttons at their screen positions (build time).
    virtual void setUpButtons() {}
    // Buttons back to normal and the dialog's own fields reset (opening).
    virtual void prepareOpening() {}
    virtual void drawContent(Image& /*canvas*/) {}
    virtual void drawOverButtons(Image& /*canvas*/) {}
    // The buttons in the dialog's order.
    virtual int buttonCount() const { return 0; }
    virtual PlateButton* button(int /*index*/) { return nullptr; }
    // A release landed on the pressed button.
    virtual void buttonClicked(int /*index*/) {}

    bool standardPress(int x, int y);
    bool standardRelease(int x, int y);
    void playClick() const;
    void drawButton(Image& canvas, const PlateButton& plate) const;
    // Panel coordinates from screen coordinates.
    int toPanelX(int screenX) const { return screenX - panelLeft; }
    int toPanelY(int screenY) const { return screenY - finalTop_; }
    const Image* picture(int image) const;
    int pictureWidth(int image) const;
    int pictureHeight(int image) const;
    void blendAt(Image& canvas, int image, int x, int y) const;
    void copyAt(Image& canvas, int image, int x, int y) const;
    void blendCentred(Image& canvas, int image, int y) const;
    // A plate button centred in the panel at screen y.
    void setUpCentred(PlateButton& plate, int captionImage, int y) const;

    const ImageSource* images() const { return context_.images; }
    SettingsRecord* settings() const { return context_.settings; }
    SoundPlayer* sound() const { return context_.sound; }

private:
    void placeAt(int top);
    void setVisible(bool visible);
    void drawFocus(Image& canvas);
    Image* canvas() const;

    uint8_t state_ = DialogState::Closed;
    int focus_ = -1;
    int finalTop_;
    int16_t stepDelay_ = 1;
    DialogContext context_;
    Sprite panel_;
    Sprite bottomEdge_;
    Sprite rightEdge_;
};
