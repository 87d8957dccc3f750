#pragma once

#include "formcontrol.h"

// The controls of the input-data window as designed: names, captions or initial texts, and
// positions and sizes in twips. The window is built from this table and the tests read it, so
// every number of the form is written here once. The curve captions lie inside the panel and are
// placed relative to it.

namespace InputDataForm {

inline constexpr double RestoredLeft = 60;
inline constexpr double RestoredTop = 960;
inline constexpr double RestoredWidth = 8880;
inline constexpr double RestoredHeight = 7875;

inline constexpr FormControl Label1{"Label1", "Лабораторная работа №6", 840, 240, 1815, 615};
inline constexpr FormControl OptSin{"OptSin", "y=Sin(x)", 120, 840, 1095, 255};
inline constexpr FormControl Optcos{"Optcos", "y=Cos(x)", 120, 1080, 975, 255};
inline constexpr FormControl VScroll1{"VScroll1", "", 2760, 120, 255, 1215};
inline constexpr FormControl Label2{"Label2", "Минимальный радиус кулачка", 120, 1680, 1335, 495};
inline constexpr FormControl min_rad{"min_rad", "550", 1560, 1680, 975, 495};
inline constexpr FormControl Label3{"Label3", "Дезаксиал", 240, 2400, 1215, 255};
inline constexpr FormControl txte{"txte", "0", 1560, 2280, 975, 495};
inline constexpr FormControl Label4{"Label4", "цикл", 480, 3000, 1095, 255};
inline constexpr FormControl цикл{"цикл", "100000", 1560, 3000, 975, 285};
inline constexpr FormControl Label5{"Label5", "обороты", 360, 3360, 1095, 375};
inline constexpr FormControl txtob{"txtob", "1", 1560, 3360, 975, 285};
inline constexpr FormControl Labelybel{"Labelybel", "увеличение", 360, 3840, 1215, 255};
inline constexpr FormControl txtybel{"txtybel", "500", 1560, 3840, 975, 285};
inline constexpr FormControl Графики{"Графики", "Графики", 240, 5040, 1215, 495};
inline constexpr FormControl Commandrun{"Commandrun", "Запустить маховик", 1560, 5040, 1215, 495};
inline constexpr FormControl График{"График", "", 3120, 120, 4800, 7600};
inline constexpr FormControl Labelgr1{"Labelgr1", "Перемещения ", 3000, 360, 1215, 195};
inline constexpr FormControl Labelgr2{"Labelgr2", "Аналог скоростей", 3000, 2040, 1575, 195};
inline constexpr FormControl Labelgr3{"Labelgr3", "Аналог ускорений", 3120, 4200, 1575, 195};
inline constexpr FormControl Маховик{"Маховик", "", 8040, 120, 3615, 3975};

// Every control in the order of the table above.
inline constexpr const FormControl *All[] = {
    &Label1,  &OptSin,     &Optcos, &VScroll1, &Label2,   &min_rad,   &Label3,
    &txte,    &Label4,     &цикл,   &Label5,   &txtob,    &Labelybel, &txtybel,
    &Графики, &Commandrun, &График, &Labelgr1, &Labelgr2, &Labelgr3,  &Маховик,
};

} // namespace InputDataForm
