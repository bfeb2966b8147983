#pragma once
// Key codes as the game's input code knows them: the Windows virtual-key
// numbering, which keyAction and every screen's key handling are written
// against. Letters and digits are their upper-case ASCII codes ('A' = 65,
// '0' = 48). The SDL and headless back ends both translate into these.
namespace vk {

inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;  // Alt
inline constexpr int Pause = 19;
inline constexpr int Capital = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33;  // Page Up
inline constexpr int Next = 34;   // Page Down
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Numpad0 = 96;
inline constexpr int Numpad9 = 105;
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;
inline constexpr int F12 = 123;
inline constexpr int NumLock = 144;
inline constexpr int Scroll = 145;

constexpr bool isNumpadDigit(int key) { return key >= Numpad0 && key <= Numpad9; }

}  // namespace vk
