#pragma once

#include "camprofile.h"

#include <QByteArray>

// The drawing of the cam as files for a CAD program, a laser cutter or a 3D printer, in
// millimetres, one layer for each kind of line:
//   ПРОФИЛЬ     the working profile, what is cut, one closed line
//   ЦЕНТРОВАЯ   the path of the roller's centre, dash-dotted
//   ОКРУЖНОСТЬ  the base circle, dashed
//   ОСИ         the centre lines, the centre mark and the follower axis
//   РОЛИК       the roller in its start position
// and the caption with the data and the scale in the lower left corner.
namespace CamDrawing {

// A DXF drawing of AutoCAD 2000, its texts in the Cyrillic ANSI code page 1251.
QByteArray dxf(const CamProfile::Drawing &drawing);

// An SVG picture of the drawing's size in millimetres, each layer a group that Inkscape shows as
// a layer.
QByteArray svg(const CamProfile::Drawing &drawing);

} // namespace CamDrawing
