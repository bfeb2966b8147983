#pragma once
// Pieces shared by the explanatory pictures (tips, end of game): a card with a
// night backdrop, lines of text, a curved arrow and a mouse.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/Paint.h"

namespace assetgen::art {

// A small board picture's card: rounded, with a drop shadow and a gold edge.
void card(cairo_t* cr, double x, double y, double w, double h);

// Lines of text, the first with its baseline at y, each `leading` lower.
void textLines(cairo_t* cr, const std::vector<std::string>& lines, double x, double y,
               const TextStyle& style, double leading);

// A clockwise arc from angle `from` to `to` round (cx, cy) with an arrow head.
void curvedArrow(cairo_t* cr, double cx, double cy, double r, double from, double to, uint32_t colour);

// A mouse seen from above, the left button lit when asked.
void mouseIcon(cairo_t* cr, double x, double y, bool leftLit);

}  // namespace assetgen::art
