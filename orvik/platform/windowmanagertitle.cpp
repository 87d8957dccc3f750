/*
 * Replaces the title held by the window system with an empty one, going past Qt to the native
 * connection. The platform name picks the X11 or the Wayland path, and each path gives up quietly
 * when a native handle it needs is absent. Timing is therefore up to the caller: a call made too
 * early under Wayland changes nothing and has to be repeated once the window is shown.
 */
#include "windowmanagertitle.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

// Generated at build time from the xdg-shell protocol that the system describes.
#include "xdg-shell-client-protocol.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if it does not exist yet.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The caller owns the reply, and free accepts the null left by a failed request.
    std::free(reply);
    return atom;
}

void clearX11Title(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
    // Zero elements in replace mode leave the property present but empty, rather than deleting it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    // xcb buffers requests, so without the flush the change could wait for later traffic.
    xcb_flush(connection);
}

// The toplevel role of the window's surface exists once the window has been shown.
void clearWaylandTitle(QWidget &window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QWindow *handle = window.windowHandle();
    if (!native || !handle)
        return;
    // The lookup returns an untyped pointer, so the cast must match the resource named in the
    // string.
    auto *toplevel =
        static_cast<xdg_toplevel *>(native->nativeResourceForWindow("xdg_toplevel", handle));
    auto *display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    if (!toplevel || !display)
        return;
    xdg_toplevel_set_title(toplevel, "");
    wl_display_flush(display);
}

} // namespace

void clearWindowManagerTitle(QWidget &window)
{
    // A child widget has no title of its own.
    if (!window.isWindow())
        return;
    // The offscreen platform can offer the X11 interface too, without X windows of its own.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        clearX11Title(window);
    else if (platform.startsWith(QLatin1String("wayland")))
        clearWaylandTitle(window);
}
