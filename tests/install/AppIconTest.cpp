// The desktop icon as the generator writes it, at each size the install
// ships: a cell of four game colours inside a gold frame, on a transparent
// square. Read back from the data folder, so the step's paths and sizes are
// checked along with the look; the 48 px picture has to show the same
// things as the large one to be recognised in a menu.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

struct SurfaceCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;  // straight channels, 0..1
};

Pixel pixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t argb = 0;
    std::copy_n(row + x * 4, 4, reinterpret_cast<unsigned char*>(&argb));
    Pixel p;
    p.a = double(argb >> 24) / 255.0;
    if (p.a == 0) return p;
    p.r = double((argb >> 16) & 0xFF) / 255.0 / p.a;
    p.g = double((argb >> 8) & 0xFF) / 255.0 / p.a;
    p.b = double(argb & 0xFF) / 255.0 / p.a;
    return p;
}

// Hue in degrees (0 red, 60 yellow, 120 green, 240 blue) and saturation.
double hueOf(const Pixel& p) {
    const double hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    if (hi - lo < 1e-6) return -1;
    double h = 0;
    if (hi == p.r) h = 60 * std::fmod((p.g - p.b) / (hi - lo) + 6, 6);
    else if (hi == p.g) h = 60 * ((p.b - p.r) / (hi - lo) + 2);
    else h = 60 * ((p.r - p.g) / (hi - lo) + 4);
    return h;
}

double saturationOf(const Pixel& p) {
    const double hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi <= 0 ? 0 : (hi - lo) / hi;
}

double hueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

Surface loadIcon(int size) {
    const std::string path = std::string(PIVOLTA_TEST_DATA) + "/icons/hicolor/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/pivolta.png";
    return Surface(cairo_image_surface_create_from_png(path.c_str()));
}

class AppIcon : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        icon_ = loadIcon(GetParam());
        ASSERT_EQ(cairo_surface_status(icon_.get()), CAIRO_STATUS_SUCCESS) << "no icon of " << GetParam() << " px";
    }
    int size() const { return GetParam(); }
    Pixel at(double fx, double fy) const {
        return pixelAt(icon_.get(), std::min(size() - 1, int(fx * size())), std::min(size() - 1, int(fy * size())));
    }
    Surface icon_;
};

TEST_P(AppIcon, IsASquarePictureOfItsFoldersSize) {
    EXPECT_EQ(cairo_image_surface_get_width(icon_.get()), size());
    EXPECT_EQ(cairo_image_surface_get_height(icon_.get()), size());
    EXPECT_EQ(cairo_image_surface_get_format(icon_.get()), CAIRO_FORMAT_ARGB32);
}

// Rounded corners and a margin: the theme's square stays see-through there.
TEST_P(AppIcon, CornersAreTransparent) {
    const int last = size() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        EXPECT_EQ(pixelAt(icon_.get(), x, y).a, 0) << "corner " << x << "," << y;
}

// The frame, halfway down each side: opaque and gold (warm, red over green
// over blue, not grey).
TEST_P(AppIcon, FrameIsGoldOnEverySide) {
    const double edge = 0.075;  // inside the frame band at every size
    for (auto [fx, fy] : {std::pair{edge, 0.5}, {1 - edge, 0.5}, {0.5, edge}, {0.5, 1 - edge}}) {
        const Pixel p = at(fx, fy);
        EXPECT_EQ(p.a, 1.0) << "frame at " << fx << "," << fy;
        EXPECT_GT(p.r, p.g) << "frame at " << fx << "," << fy;
        EXPECT_GT(p.g, p.b) << "frame at " << fx << "," << fy;
        EXPECT_GT(saturationOf(p), 0.35) << "frame at " << fx << "," << fy;
        EXPECT_NEAR(hueOf(p), 42, 20) << "frame at " << fx << "," << fy;
    }
}

// The cell: each triangle, sampled halfway between the centre and its side,
// shows its own game colour (the title bar's emblem: red, yellow, blue, green).
TEST_P(AppIcon, CellShowsFourColoursOneToATriangle) {
    struct Triangle {
        const char* name;
        double fx, fy;
        double hue;
    };
    const Triangle triangles[] = {
        {"top (red)", 0.5, 0.3, 0}, {"right (yellow)", 0.7, 0.5, 62}, {"bottom (blue)", 0.5, 0.7, 241},
        {"left (green)", 0.3, 0.5, 126}};
    for (const auto& t : triangles) {
        const Pixel p = at(t.fx, t.fy);
        EXPECT_EQ(p.a, 1.0) << t.name;
        EXPECT_GT(saturationOf(p), 0.4) << t.name;
        EXPECT_LT(hueDistance(hueOf(p), t.hue), 20) << t.name << " has hue " << hueOf(p);
    }
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, AppIcon, testing::Values(48, 128, 256),
                         [](const testing::TestParamInfo<int>& info) { return "px" + std::to_string(info.param); });

}  // namespace
