#pragma once

#include <QString>

// The version this build carries: the project's version, as CMake's project() gives it. Every
// text that names the version (--version, the workbook's and the reports' properties) asks here,
// so that a new version needs no other edit.
QString programVersion();
