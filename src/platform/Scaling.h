#pragma once

// How the fixed-size picture meets a window of any size. The window opens at
// a whole multiple of the picture so every picture pixel becomes a sharp
// square block; when the desktop gives the window another size (full screen,
// a tiling desktop, a desktop that ignored the request) the picture is fitted
// into it with its aspect kept and black bars around it. Mouse positions go
// the other way, from the window back to picture pixels. Kept free of SDL so
// the sums can be checked for every desktop size without a display.
namespace platform {

// Where the picture lands inside the window, in window units.
struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Share of the display a new window may cover, in percent: room is left for
// the window's neighbours.
constexpr int desktopSharePercent = 85;

struct Extent {
    int width = 0;
    int height = 0;
};

// The largest whole multiple of the picture that fits in about 85 % of the
// display and inside its usable part (the display less the desktop's panels),
// and never less than 1. Measuring the share against the whole display keeps
// a 2560 x 1440 screen with a panel at 2x rather than dropping it to 1x.
int windowScaleForDesktop(Extent display, Extent usable, Extent picture);

// A scale the player asked for, limited to what fits on the whole usable
// desktop (so the window can always be seen) and at least 1.
int limitScaleToDesktop(int requested, Extent usable, Extent picture);

// The largest picture-shaped area that fits in the window, centred. A window
// of a whole multiple gets the multiple exactly, with no bars.
PictureArea letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// The picture pixel under window point (x, y) of a picture drawn into area,
// and true when the point lies on the picture. A point in the bars around it
// gives false and a position beyond the picture's edge (negative or past its
// size), as a pointer outside the window would: a drag that leaves the
// picture keeps moving, while a press there goes nowhere.
bool windowToPicture(int x, int y, const PictureArea& area, int pictureWidth, int pictureHeight, int& pictureX,
                     int& pictureY);

}  // namespace platform
