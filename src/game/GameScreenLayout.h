#pragma once
// Where the game screen's own captions stand on the screen (x, y): the
// level-complete words and the level caption centred over the board, the
// bonus count and the +500 pop-up over the time indicator.
namespace GameScreenLayout {
inline constexpr int kCaptionX = 550;
inline constexpr int kCongratulationsY = 280;
inline constexpr int kLevelCaptionY = 290;
inline constexpr int kCompletedY = 300;
inline constexpr int kBonusX = 550;
inline constexpr int kBonusY = 560;
inline constexpr int kPopupX = 760;
inline constexpr int kPopupY = 560;
}  // namespace GameScreenLayout
