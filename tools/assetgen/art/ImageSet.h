#pragma once
// Every picture of the game by image number, and the painters that fill them.
// Each painter owns one group of numbers (see ImageSet.cpp for the order).
#include <vector>

#include "art/ArtImage.h"

namespace assetgen::art {

inline constexpr int kImageCount = 709;

using ImageSet = std::vector<ArtImage>;

// All pictures, numbers 0 .. kImageCount - 1; unused numbers are 1 x 1 shadows.
ImageSet paintAllImages();

void paintProportionalFont(ImageSet& images);   // 0
void paintGlyphFonts(ImageSet& images);         // 22-57, 662-708
void paintScreenChrome(ImageSet& images);       // 62, 64-74, 162
void paintSidePanel(ImageSet& images);          // 63, 182, 183
void paintRoundButtons(ImageSet& images);       // 83-161, 176, 177
void paintPauseMenu(ImageSet& images);          // 166-175, 185-187
void paintWidgets(ImageSet& images);            // 75-80, 188, 189, 193-246, 257, 259
void paintDialogPanel(ImageSet& images);        // 251-253, 260, 263, 264, 267-270
void paintAboutPictures(ImageSet& images);      // 58-61, 261, 595
void paintTipPictures(ImageSet& images);        // 654-658
void paintModePictures(ImageSet& images);       // 596, 597, 634, 652
void paintEndOfGamePictures(ImageSet& images);  // 653, 659-661
void paintBoardPieces(ImageSet& images);        // 163-165, 272-583, 631-651
void paintHintPointer(ImageSet& images);        // 584-594
void paintIndicatorAndBlinds(ImageSet& images); // 609-630

}  // namespace assetgen::art
