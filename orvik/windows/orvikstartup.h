#pragma once

#include <memory>

class PointInputWindow;
class QApplication;

// orvik's start, once the command line has been read: the application set up as orvik, with
// "Orvik" as the title of every dialog without one of its own, then Form1 shown. The window
// lives as long as the pointer.
std::unique_ptr<PointInputWindow> startOrvik(QApplication &app);
