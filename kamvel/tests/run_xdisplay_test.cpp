// Runs on a real X display: the frames of a run must be in the X server while the run button's
// handler is still busy, since it never returns to the event loop before the run ends.
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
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
    QTest::qWait(100);

    const QRect picture(controls.Маховик->mapToGlobal(QPoint(0, 0)), controls.Маховик->size());
    std::atomic<bool> handlerDone = false;
    struct Grab
    {
        int red = 0;
        int blue = 0;
        int black = 0;
        bool whileRunning = false;
    };
    std::vector<Grab> grabs;
    // About 20 ms a frame, two seconds a run: the grabs land in the pauses of the first half.
    controls.цикл->setText(QStringLiteral("100000"));
    std::thread grabber([&] {
        for (int n = 0; n < 5; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            Grab grab;
            for (std::uint32_t pixel : serverPixels(picture)) {
                grab.red += pixel == 0xFF0000u;
                grab.blue += pixel == 0x0000FFu;
                grab.black += pixel == 0x000000u;
            }
            grab.whileRunning = !handlerDone;
            grabs.push_back(grab);
        }
    });
    controls.Commandrun->click();
    handlerDone = true;
    grabber.join();

    ASSERT_TRUE(dialogs.asked().empty());
    int good = 0;
    for (const Grab &grab : grabs) {
        ASSERT_TRUE(grab.whileRunning);
        // The outline is some 400 pixels around; the roller, the centre marks and the rod and
        // pressure-angle line add blue and black.
        good += grab.red > 200 && grab.blue > 100 && grab.black > 40;
    }
    EXPECT_GE(good, 4);
}

} // namespace
