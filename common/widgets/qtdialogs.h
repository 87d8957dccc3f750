#pragma once

#include "dialogs.h"

// The real modal dialogs over the active window: a QMessageBox, a QInputDialog and a
// QFileDialog that saves.
DialogProvider &qtDialogs();
