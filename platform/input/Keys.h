#pragma once
// The key codes the menus and the controller screens use. The values are the game's own
// (its screens compare against them); the desktop maps SDL's keys onto them.

namespace tv::Keys {

inline constexpr int UNKNOWN = 0;
inline constexpr int UP = 19;
inline constexpr int DOWN = 20;
inline constexpr int LEFT = 21;
inline constexpr int RIGHT = 22;
inline constexpr int A = 29;
inline constexpr int B = 30;
inline constexpr int X = 52;
inline constexpr int Y = 53;
inline constexpr int SPACE = 62;
inline constexpr int ENTER = 66;
inline constexpr int BACKSPACE = 67;
inline constexpr int ESCAPE = 131;

}  // namespace tv::Keys

namespace tv::Buttons {

inline constexpr int LEFT = 0;  // mouse buttons; a finger counts as LEFT
inline constexpr int RIGHT = 1;
inline constexpr int MIDDLE = 2;

}  // namespace tv::Buttons
