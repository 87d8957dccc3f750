#pragma once

#include <memory>

class MdiFrame;
class QApplication;

// kamvel's start, once the command line has been read: the application set up as kamvel, with
// "Orvik6" as the title of every dialog without one of its own, then the frame shown maximized
// with one input-data window maximized inside it. The frame lives as long as the pointer.
std::unique_ptr<MdiFrame> startKamvel(QApplication &app);
