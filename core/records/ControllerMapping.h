#pragma once
// Which buttons and axes of one kind of physical controller stand for the pad buttons A, B,
// X, Y and the two stick axes.

namespace tv {

struct ControllerMapping {
    int A = 0;        // button code: PASS
    int B = 0;        // button code: SHOOT
    int X = 0;        // button code: CHIP_OR_SLIDING_TACKLE
    int Y = 0;        // button code: START (pause)
    int STICK_X = 0;  // horizontal axis index; -100 - p selects hat switch p
    int STICK_Y = 0;  // vertical axis index

    friend bool operator==(const ControllerMapping&, const ControllerMapping&) = default;
};

}  // namespace tv
