#pragma once

#include <QIcon>

// The icon of the program's windows: a disc cam with its roller follower.
QIcon programIcon();
