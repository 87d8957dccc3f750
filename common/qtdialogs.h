#pragma once

#include "dialogs.h"

// The real modal dialogs: a QMessageBox and a QInputDialog over the active window.
DialogProvider &qtDialogs();
