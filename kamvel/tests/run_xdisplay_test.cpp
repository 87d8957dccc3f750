// Runs on a real X display: the frames of a run must be in the X server while the run button's
// handler is still busy, since it never returns to the event loop before the run ends.
#include "busypause.h"
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

// The pixels of a rectangle of the root window as 0x00RRGGBB, read through a connection of its
// own, as another X client would read them.
std::vector<std::uint32_t> serverPixels(const QRect &area)
{
    std::vector<std::uint32_t> pixels;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return pixels;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_cookie_t cookie = xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(area.x()),
        std::int16_t(area.y()), std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (reply && xcb_get_image_data_length(reply) >= 4 * area.width() * area.height()) {
        const std::uint8_t *data = xcb_get_image_data(reply);
        for (int p = 0; p < area.width() * area.height(); ++p)
            pixels.push_back(std::uint32_t(data[4 * p]) | std::uint32_t(data[4 * p + 1]) << 8 |
                             std::uint32_t(data[4 * p + 2]) << 16);
    }
    std::free(reply);
    xcb_disconnect(connection);
    return pixels;
}

// What of the picture's outline (red), roller and centre marks (blue) and rod and pressure-angle
// line (black) the X server shows.
struct Grab
{
    int red = 0;
    int blue = 0;
    int black = 0;
    // The outline is some 400 pixels around; the roller, the centre marks and the rod and
    // pressure-angle line add blue and black.
    bool showsTheFrame() const { return red > 200 && blue > 100 && black > 40; }
};

// Reads the picture until the server shows a whole frame in it, or a generous time has passed:
// the server need not have handled the program's requests yet when another client asks.
Grab grabOnceShown(const QRect &picture)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Grab grab;
    do {
        grab = Grab();
        for (std::uint32_t pixel : serverPixels(picture)) {
            grab.red += pixel == 0xFF0000u;
            grab.blue += pixel == 0x0000FFu;
            grab.black += pixel == 0x000000u;
        }
    } while (!grab.showsTheFrame() && std::chrono::steady_clock::now() < giveUp);
    return grab;
}

TEST(RunOnXDisplayTest, OutlineAndFollowerShowWhileTheHandlerRuns)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ScriptedDialogs dialogs;
    InputDataWindow window;
    const InputDataControls controls(window);
    window.setGeometry(0, 0, 800, 540);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    controls.Графики->click();
    ASSERT_TRUE(controls.Commandrun->isEnabled());

    // The screen is read in the pauses of five frames spread over the run: the run's handler is
    // busy there and never returns to the event loop before the run ends.
    const QRect picture(controls.Маховик->mapToGlobal(QPoint(0, 0)), controls.Маховик->size());
    class GrabInThePause final : public Pause
    {
    public:
        explicit GrabInThePause(const QRect &picture) : m_picture(picture) {}
        void hold(double) override
        {
            if (++m_frames % 15 == 0 && grabs.size() < 5)
                grabs.push_back(grabOnceShown(m_picture));
        }

        std::vector<Grab> grabs;

    private:
        QRect m_picture;
        int m_frames = 0;
        ScopedReplacement<Pause> m_installed{*this};
    } pause(picture);
    controls.Commandrun->click();

    ASSERT_TRUE(dialogs.asked().empty());
    ASSERT_EQ(pause.grabs.size(), 5u);
    for (const Grab &grab : pause.grabs) {
        EXPECT_TRUE(grab.showsTheFrame())
            << "red " << grab.red << ", blue " << grab.blue << ", black " << grab.black;
    }
}

} // namespace
