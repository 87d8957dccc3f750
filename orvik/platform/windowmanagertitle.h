#pragma once

class QWidget;

// Qt never hands the window manager an empty title: for a window without one it falls back to the
// application's name, on X11 as on Wayland. Form1's title bar stays empty by design, so the name
// is replaced by an empty one: under X11 in _NET_WM_NAME and WM_NAME once the window exists,
// under Wayland in the title of its toplevel once the window is shown. The application's name
// stays for everything else (the desktop entry, settings, the about data). On other window
// systems this does nothing.
void clearWindowManagerTitle(QWidget &window);
