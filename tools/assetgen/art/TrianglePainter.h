#pragma once
// The look of one triangle and of the two layers it may carry. Every shape is
// computed from the triangle's three corners alone, with the light fixed on
// the screen (from the upper left), so a turning frame is the same picture as
// the plain body of the position it passes through.
#include <cairo.h>

#include <cstdint>

#include "art/TriangleGeometry.h"

namespace assetgen::art {

// Glossy bevelled body in grey (index = brightness); brightness scales the
// whole body (1 for the plain body, less for the body under a layer).
void paintTriangleBody(cairo_t* cr, const TriangleCorners& corners, double side, double brightness);

// The gold frame (first layer); glint 0 for none, 1..3 for the three pictures
// of the catchlight sweeping over it.
void paintGoldFrame(cairo_t* cr, const TriangleCorners& corners, double side, int glint);

// The silver ring (second layer).
void paintSilverRing(cairo_t* cr, const TriangleCorners& corners, double side);

// Incentre and inradius of a triangle.
PointF incentre(const TriangleCorners& corners);
double inradius(const TriangleCorners& corners);

// The body as the game shows it, tinted with the colour ramp of base colour rgb
// (black -> colour -> white), painted at the current cairo transform. For the
// pictures that show triangles in colour (title, tips, mode pictures).
void paintColouredBody(cairo_t* cr, const TriangleCorners& corners, double side, uint32_t rgb);

// A whole cell of four coloured triangles of the given side at (x, y); a
// frame and ring layer drawn over the triangles whose flags are set.
void paintColouredCell(cairo_t* cr, double x, double y, double side, const uint32_t colours[4],
                       const int layers[4]);

// The game's eight triangle colours.
uint32_t gameColour(int index);

}  // namespace assetgen::art
