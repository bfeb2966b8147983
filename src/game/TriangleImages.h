#pragma once
// Image numbers of the triangle pictures in the bitmap store. Each size class
// owns 72 consecutive body images: the plain body of position p is base + p,
// and base + p + 4f is turning frame f (f = 17 shows the next position).

inline constexpr int kPlainBodyBase[3] = {272, 344, 416};
inline constexpr int kLayeredBodyBase[3] = {488, 492, 496};
inline constexpr int kFirstLayerBase[3] = {500, 516, 532};
inline constexpr int kFirstLayerGlintBase[3] = {504, 520, 536};
inline constexpr int kSecondLayerBase[3] = {548, 552, 556};
inline constexpr int kCellBackgroundBase = 163;
inline constexpr int kFragmentImageBase = 560;  // + 8 * sizeClass + 0..7
inline constexpr int kHoverMarkerBase = 631;
inline constexpr int kTurnFrames = 17;

constexpr int clampSizeClass(int sizeClass) { return sizeClass >= 0 && sizeClass < 3 ? sizeClass : 0; }
constexpr int plainBodyImage(int sizeClass, int p) { return kPlainBodyBase[clampSizeClass(sizeClass)] + p; }
constexpr int layeredBodyImage(int sizeClass, int p) { return kLayeredBodyBase[clampSizeClass(sizeClass)] + p; }
constexpr int firstLayerImage(int sizeClass, int p) { return kFirstLayerBase[clampSizeClass(sizeClass)] + p; }
constexpr int secondLayerImage(int sizeClass, int p) { return kSecondLayerBase[clampSizeClass(sizeClass)] + p; }
