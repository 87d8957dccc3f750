#pragma once

#include "formcontrol.h"

// The about window as designed: its client area and its two controls, positions and sizes in
// twips. The window and the frame that opens it are built from this table and the tests read it,
// so every number of the window is written here once. The text of help is the window's own.
namespace AboutForm {

inline constexpr double ClientWidth = 8880;
inline constexpr double ClientHeight = 7935;

inline constexpr FormControl help{"help", "", 5400, 360, 4935, 4935};
inline constexpr FormControl Image1{"Image1", "", 600, 240, 4455, 4980};

} // namespace AboutForm
