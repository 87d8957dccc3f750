// Runs on a real X display: what a handler draws must be in the X server while the handler is
// still busy, before it returns to the event loop.
#include "busypause.h"
#include "drawingsurface.h"
#include "fakerasterclock.h"
#include "scopedreplacement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

// Reads one pixel of the root window through a connection of its own, as another X client would.
std::optional<std::uint32_t> serverPixel(int x, int y)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(x),
                      std::int16_t(y), 1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    std::optional<std::uint32_t> pixel;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        const std::uint8_t *data = xcb_get_image_data(reply);
        pixel = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16;
    }
    std::free(reply);
    xcb_disconnect(connection);
    return pixel;
}

// Reads the pixel until the X server shows `expected` there, or a generous time has passed; the
// last pixel read. The server need not have handled the program's requests yet when another
// client asks, so one reading could come too early.
std::optional<std::uint32_t> serverPixelOnceShown(const QPoint &where, std::uint32_t expected)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::optional<std::uint32_t> pixel;
    do {
        pixel = serverPixel(where.x(), where.y());
    } while (pixel != expected && std::chrono::steady_clock::now() < giveUp);
    return pixel;
}

class XDisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        window.setGeometry(40, 40, 240, 240);
        surface = new DrawingSurface(3000, 3000, &window); // 200 x 200 pixels
        surface->move(20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The surface's background is on the screen.
        const QPoint centre = onScreen(1500, 1500);
        const std::uint32_t background =
            surface->canvas().image().pixel(surface->mapFromGlobal(centre)) & 0xFFFFFFu;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return serverPixel(centre.x(), centre.y()) == background; }));
    }
    // The screen position of a twip position on the surface.
    QPoint onScreen(double x, double y) const
    {
        return surface->mapToGlobal(
            QPoint(surface->canvas().mapper().toPixel(x), surface->canvas().mapper().toPixel(y)));
    }

    QWidget window;
    DrawingSurface *surface = nullptr;
};

TEST_F(XDisplayTest, DrawingIsOnTheScreenDuringTheBusyPause)
{
    const QPoint where = onScreen(1500, 1500);
    ASSERT_NE(serverPixel(where.x(), where.y()), std::optional<std::uint32_t>(0xFF0000u));

    // The screen is read in the pause itself, where the handler waits without returning.
    class GrabInThePause final : public Pause
    {
    public:
        explicit GrabInThePause(const QPoint &where) : m_where(where) {}
        void hold(double) override { during = serverPixelOnceShown(m_where, 0xFF0000u); }

        std::optional<std::uint32_t> during;

    private:
        QPoint m_where;
        ScopedReplacement<Pause> m_installed{*this};
    } pause(where);
    // The handler: draws, then pauses.
    surface->canvas().Line(0, 1500, 2999, 1500, Colours::Red);
    BusyPause(5'000'000);

    const std::optional<std::uint32_t> during = pause.during;
    ASSERT_TRUE(during.has_value());
    EXPECT_EQ(*during, 0xFF0000u) << std::hex << *during; // X pixel layout 0x00RRGGBB
}

TEST_F(XDisplayTest, StrokesOfAFrameAgoAreOnTheScreenWithoutAPause)
{
    // The handler draws, computes for a while without drawing, draws again and looks at the
    // screen itself, all without returning to the event loop.
    // The computing takes 30 ms on the rasters' clock, longer than a stroke is held back.
    FakeRasterClock clock;
    surface->canvas().Line(0, 600, 2999, 600, Colours::Blue);
    clock.advance(std::chrono::milliseconds(30));
    surface->canvas().Line(0, 2400, 2999, 2400, Colours::Red);

    const QPoint first = onScreen(1500, 600);
    const QPoint second = onScreen(1500, 2400);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_EQ(screen.pixel(first) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(screen.pixel(second) & 0xFFFFFFu, 0xFF0000u);
}

} // namespace
