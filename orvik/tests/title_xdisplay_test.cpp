// Runs on a real X display: the title bar of Form1 is empty. The window manager reads the title
// from the window's properties, so they are read here through a connection of their own, as the
// window manager reads them.
#include "pointinputwindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

class WindowManagerView
{
public:
    WindowManagerView() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~WindowManagerView() { xcb_disconnect(m_connection); }
    WindowManagerView(const WindowManagerView &) = delete;
    WindowManagerView &operator=(const WindowManagerView &) = delete;

    bool connected() const { return !xcb_connection_has_error(m_connection); }

    xcb_atom_t atom(const char *name) const
    {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    // The property's bytes, or nothing when the window does not carry it.
    std::optional<std::string> property(xcb_window_t window, xcb_atom_t name) const
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        std::optional<std::string> value;
        if (reply && reply->type != XCB_ATOM_NONE)
            value = std::string(static_cast<const char *>(xcb_get_property_value(reply)),
                                std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return value;
    }

private:
    xcb_connection_t *m_connection;
};

TEST(Form1OnX11, ShowsAnEmptyTitleAndKeepsTheApplicationName)
{
    WindowManagerView view;
    ASSERT_TRUE(view.connected());
    PointInputWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto id = xcb_window_t(window.winId());

    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_EQ(view.property(id, view.atom("_NET_WM_NAME")), std::string());
    EXPECT_EQ(view.property(id, XCB_ATOM_WM_NAME), std::string());

    // The class the desktop matches with the program's entry still carries its name.
    const std::string name = QCoreApplication::applicationName().toStdString();
    ASSERT_FALSE(name.empty());
    const std::optional<std::string> wmClass = view.property(id, XCB_ATOM_WM_CLASS);
    ASSERT_TRUE(wmClass.has_value());
    EXPECT_EQ(*wmClass, name + '\0' + name + '\0');
}

} // namespace
