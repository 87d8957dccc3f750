#pragma once

#include "formcontrol.h"

// The controls of Form1 as designed: names, captions or default texts, and positions and sizes
// in twips. The window is built from this table and the tests read it, so every number of the
// form is written here once. The fixed lines and axis captions of График lie inside it and are
// placed relative to it; a line runs from (left, top) across its width.
namespace PointInputForm {

inline constexpr double Left = 3705;
inline constexpr double Top = 1395;
inline constexpr double Width = 15240;
inline constexpr double Height = 9450;

inline constexpr FormControl Label1{"Label1", "Лабораторная работа №6 по Orvik", 480, 240, 2775,
                                    255};
inline constexpr FormControl Label2{"Label2", "Введите y1", 240, 840, 1005, 405};
inline constexpr FormControl Label3{"Label3", "Введите y2", 240, 1320, 1005, 405};
inline constexpr FormControl Label4{"Label4", "Введите y3", 240, 1800, 1005, 405};
inline constexpr FormControl Label5{"Label5", "Введите y4", 240, 2280, 975, 375};
inline constexpr FormControl Label6{"Label6", "Введите y5", 240, 2760, 975, 375};
inline constexpr FormControl Label7{"Label7", "Введите y6", 240, 3240, 975, 375};
inline constexpr FormControl Label8{"Label8", "Введите y7", 240, 3720, 975, 375};
inline constexpr FormControl Label9{"Label9", "Введите y8", 240, 4200, 975, 375};
inline constexpr FormControl Label10{"Label10", "Введите y9", 240, 4680, 975, 495};
inline constexpr FormControl Label11{"Label11", "Введите y10", 240, 5160, 1095, 375};
inline constexpr FormControl y1{"y1", "20", 1320, 840, 1335, 375};
inline constexpr FormControl y2{"y2", "30", 1320, 1320, 1335, 375};
inline constexpr FormControl y3{"y3", "60", 1320, 1800, 1335, 375};
inline constexpr FormControl y4{"y4", "75", 1320, 2280, 1335, 375};
inline constexpr FormControl y5{"y5", "80", 1320, 2760, 1335, 375};
inline constexpr FormControl y6{"y6", "90", 1320, 3240, 1335, 405};
inline constexpr FormControl y7{"y7", "85", 1320, 3720, 1335, 375};
inline constexpr FormControl y8{"y8", "70", 1320, 4200, 1335, 375};
inline constexpr FormControl y9{"y9", "30", 1320, 4680, 1335, 375};
inline constexpr FormControl y10{"y10", "10", 1320, 5160, 1335, 375};
inline constexpr FormControl График1{"График1", "нарисовать график №1", 120, 5760, 1215, 735};
inline constexpr FormControl Command2{"Command2", "Запуск Маховика", 1440, 5760, 1215, 735};
inline constexpr FormControl График2{"График2", "нарисовать график №2", 120, 6600, 1215, 735};
inline constexpr FormControl Command3{"Command3", "Случайные данные", 1440, 6600, 1215, 735};
inline constexpr FormControl График3{"График3", "нарисовать график №3", 120, 7440, 1215, 735};
inline constexpr FormControl График{"График", "", 3240, 240, 6000, 8000};
inline constexpr FormControl Маховик{"Маховик", "", 9480, 240, 5640, 4365};
// inside График
inline constexpr FormControl Line1{"Line1", "", 0, 3500, 6000, 0};
inline constexpr FormControl Line3{"Line3", "", 0, 4500, 6000, 0};
inline constexpr FormControl Label12{"Label12", "S", 0, 120, 375, 375};
inline constexpr FormControl Label13{"Label13", "2", 160, 240, 255, 375};
inline constexpr FormControl Label14{"Label14", "Y", 5280, 2520, 255, 375};
inline constexpr FormControl Label15{"Label15", "1", 5400, 2640, 135, 255};

// The ten ordinate fields y1 .. y10 and their labels, in the order of the fields.
inline constexpr const FormControl *Fields[10] = {&y1, &y2, &y3, &y4, &y5,
                                                  &y6, &y7, &y8, &y9, &y10};
inline constexpr const FormControl *FieldLabels[10] = {
    &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};

// Every control in the order of the table above.
inline constexpr const FormControl *All[] = {
    &Label1,  &Label2,  &Label3, &Label4,  &Label5,   &Label6,  &Label7,   &Label8,  &Label9,
    &Label10, &Label11, &y1,     &y2,      &y3,       &y4,      &y5,       &y6,      &y7,
    &y8,      &y9,      &y10,    &График1, &Command2, &График2, &Command3, &График3, &График,
    &Маховик, &Line1,   &Line3,  &Label12, &Label13,  &Label14, &Label15,
};

} // namespace PointInputForm
