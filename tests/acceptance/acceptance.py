#!/usr/bin/python3
"""Uses a built program on a real X display as a student would: finds its controls through the
accessibility interface, clicks them with the mouse (xdotool), and checks screenshots of what the
X server shows.

Usage (inside an X display and a D-Bus session): acceptance.py kamvel|orvik BINARY
"""

import os
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

import pyatspi
from PIL import Image

BLUE = (0, 0, 255)
RED = (255, 0, 0)
BLACK = (0, 0, 0)
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def screenshot():
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        subprocess.run(["import", "-window", "root", shot.name], check=True)
        return Image.open(shot.name).convert("RGB")


def wait_until(condition, timeout=20):
    """Asks until the condition holds or the time is up; returns its last answer. The one wait of
    the script: every step waits for what it checks, never for a fixed time."""
    deadline = time.monotonic() + timeout
    answer = condition()
    while not answer and time.monotonic() < deadline:
        time.sleep(0.05)  # between two looks, so the program has the processor meanwhile
        answer = condition()
    return answer


def find_application(pid, timeout=20):
    app = wait_until(lambda: next((app for app in pyatspi.Registry.getDesktop(0)
                                   if app is not None and app.get_process_id() == pid), None),
                     timeout)
    if app is None:
        raise SystemExit("the program did not appear on the accessibility bus")
    return app


def find(node, role, name, timeout=10):
    roles = (role,) if isinstance(role, str) else role
    found = wait_until(lambda: pyatspi.findDescendant(
        node, lambda n: n is not None and n.getRoleName() in roles and n.name == name), timeout)
    if found is None:
        raise SystemExit(f"no {role} named {name!r}")
    return found


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def click(node):
    x, y, w, h = extents(node)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)


def click_soon(node):
    """Clicks in the background, so the script can look at the screen while a handler runs."""
    thread = threading.Thread(target=click, args=(node,))
    thread.start()
    return thread


def screenshot_when(predicate, timeout=10):
    """The first screenshot that satisfies the predicate, or the last one taken."""
    shots = [screenshot()]

    def satisfied():
        if predicate(shots[-1]):
            return True
        shots.append(screenshot())
        del shots[:-1]
        return predicate(shots[-1])
    wait_until(satisfied, timeout)
    return shots[-1]


def check_screenshot(checks):
    """Waits for a screenshot that shows every (shows, what) of checks, then checks each on it,
    so that a failure names what did not show."""
    shot = screenshot_when(lambda shot: all(shows(shot) for shows, _ in checks))
    for shows, what in checks:
        check(shows(shot), what)
    return shot


def changed_pixels(first, second, extent):
    return sum(1 for a, b in zip(first.crop(box(extent)).getdata(),
                                 second.crop(box(extent)).getdata()) if a != b)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def about_windows(app):
    return pyatspi.findAllDescendants(app, lambda n: n is not None and n.getRoleName() == "frame"
                                      and n.name == "О программе")


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def pixel_near(image, x, y, colour, radius=1):
    return any(image.getpixel((x + dx, y + dy)) == colour
               for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1))


def dark_pixels(image, box):
    x, y, w, h = box
    return sum(1 for px in image.crop((x, y, x + w, y + h)).getdata() if sum(px) < 200)


def count(image, box, colour):
    x, y, w, h = box
    return sum(1 for px in image.crop((x, y, x + w, y + h)).getdata() if px == colour)


def twips(box, tx, ty):
    """Screen position of a twip position on a surface whose screen box is given."""
    return box[0] + int(tx // 15), box[1] + int(ty // 15)


def resize_window(pid, frame, width, height):
    """Moves the program's window to the top left corner and gives it the size, then waits until
    the accessibility interface tells the frame's new place, which the screen positions of the
    checks are read from."""
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True, check=True).stdout.split()
    for window in ids:
        subprocess.run(["xdotool", "windowmove", window, "0", "0"], check=True)
        subprocess.run(["xdotool", "windowsize", window, str(width), str(height)], check=True)
    check(wait_until(lambda: extents(frame) == (0, 0, width, height)),
          f"the window moves to the corner and takes {width} x {height} ({extents(frame)})")


def save_from_menu(app, surface, ups, title, proposed_name, written, saved_name=None,
                   filter_item=None, typed_name=None):
    """Chooses an item of the surface's context menu, `ups` from its end, checks the name the save
    dialog proposes, chooses filter_item if given (the proposed name then ends in saved_name's
    suffix), types a path ending in typed_name and checks with `written` what was saved under
    saved_name."""
    saved_name = saved_name or proposed_name
    typed_name = typed_name or saved_name
    x, y, _, _ = surface
    # Where the menu opens, right and below the click.
    area = (x + 40, y + 40, x + 200, y + 140)
    before = screenshot().crop(area)

    def menu_shown(shot):
        return sum(1 for a, b in zip(before.getdata(), shot.crop(area).getdata()) if a != b) > 2000

    subprocess.run(["xdotool", "mousemove", str(x + 40), str(y + 40), "click", "3"], check=True)
    check(menu_shown(screenshot_when(menu_shown)), "a right click opens the menu")
    # Qt keeps popup menus off the accessibility tree; Up from a menu just opened reaches its
    # last item.
    subprocess.run(["xdotool", "key"] + ["Up"] * ups + ["Return"], check=True)
    dialog = find(app, "dialog", title)
    suffix = os.path.splitext(proposed_name)[1]
    edit = pyatspi.findDescendant(dialog, lambda n: n is not None and n.getRoleName() == "text"
                                  and showing(n) and n.queryText().getText(0, -1).endswith(suffix))
    text = lambda: edit.queryText().getText(0, -1)
    proposed = text() if edit else ""
    check(proposed == proposed_name, f"the save dialog proposes {proposed_name} ({proposed!r})")
    if not edit:
        return
    if filter_item:
        # A click opens the list of filters; Down and Return choose the next one.
        filters = pyatspi.findDescendant(
            dialog, lambda n: n is not None and n.getRoleName() == "combo box" and showing(n)
            and n.name.endswith(f"(*{suffix})"))
        check(filters is not None, "the save dialog has a list of filters")
        if filters is None:
            return
        popup = pyatspi.findDescendant(filters, lambda n: n is not None
                                       and n.getRoleName() == "list")
        click(filters)
        check(wait_until(lambda: popup is not None and showing(popup)),
              "a click opens the list of filters")
        subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
        expected = os.path.splitext(proposed_name)[0] + os.path.splitext(saved_name)[1]
        check(wait_until(lambda: filters.name == filter_item and text() == expected),
              f"choosing {filter_item} proposes {expected} ({text()!r})")
        edit.queryComponent().grabFocus()
    with tempfile.TemporaryDirectory() as folder:
        edit.queryEditableText().setTextContents(os.path.join(folder, typed_name))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        path = os.path.join(folder, saved_name)
        check(wait_until(lambda: os.path.exists(path) and written(path)),
              f"{saved_name} is written")


def save_report(app, surface, name, ups=1):
    """Saves the report from the surface's context menu, `ups` items from its end, and checks
    that a PDF was written."""
    save_from_menu(app, surface, ups, "Сохранить отчёт", name, lambda path: subprocess.run(
        ["pdfinfo", path], capture_output=True).returncode == 0)


def is_table_workbook(path):
    """Whether the file is a workbook with the table and its charts."""
    try:
        with zipfile.ZipFile(path) as workbook:
            names = workbook.namelist()
    except (OSError, zipfile.BadZipFile):
        return False
    return "xl/worksheets/sheet1.xml" in names and "xl/charts/chart4.xml" in names


def save_cam_drawing(app, surface, file_name, begins):
    """Saves the cam's drawing, the last item of the surface's context menu, under a name whose
    suffix chooses the format, and checks the file begins as that format does."""
    def written(path):
        with open(path, "rb") as f:
            return f.read(len(begins)) == begins
    save_from_menu(app, surface, 1, "Сохранить чертёж кулачка", "kamvel-кулачок.dxf", written,
                   saved_name=file_name)


def kamvel(binary):
    # xdotool types a key that the keyboard map lacks by mapping it onto a spare key code for a
    # moment; a program that reads the key after the mapping is undone sees nothing. With the
    # Russian layout the Cyrillic access keys are in the map from the start.
    subprocess.run(["setxkbmap", "-layout", "ru"], check=True)
    program = subprocess.Popen([binary], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    app = find_application(program.pid)
    frame = find(app, "frame", 'Лабораторная работа "Кинематический анализ кулачкового механизма"')
    resize_window(program.pid, frame, 1200, 900)

    graphs = find(app, "push button", "Графики")
    run = find(app, "push button", "Запустить маховик")
    panel = extents(find(app, "filler", "График"))
    picture = extents(find(app, "filler", "Маховик"))
    check(not enabled(run), "the run button is disabled at start")

    click(graphs)
    diagrams = [
        (lambda shot: pixel_near(shot, *twips(panel, 2000, 1350), BLUE),
         "the displacement peaks at (2000, 1350)"),
        (lambda shot: pixel_near(shot, *twips(panel, 200, 3700 - 500), BLUE),
         "the velocity analogue starts 500 up"),
        (lambda shot: pixel_near(shot, *twips(panel, 2000, 6050), BLUE),
         "the acceleration analogue dips to 6050"),
        (lambda shot: shot.getpixel(twips(panel, 2600, 1850)) == BLACK,
         "the first zero line is black"),
        (lambda shot: shot.getpixel(twips(panel, 200, 6500)) == BLACK,
         "the lowest band has its axis"),
    ]
    check_screenshot(diagrams)
    check(enabled(run), "the run button is enabled after the graphs")

    clicking = click_soon(run)
    # A default revolution takes about two seconds; look as soon as the cam shows.
    during = screenshot_when(lambda shot: count(shot, picture, RED) > 100)
    red = count(during, picture, RED)
    blue = count(during, picture, BLUE)
    check(red > 100, f"during the run the red cam outline is on the screen ({red} red pixels)")
    check(blue > 30, f"during the run the centre lines and roller are on the screen ({blue})")
    later = screenshot_when(lambda shot: changed_pixels(during, shot, picture) > 20)
    moved = changed_pixels(during, later, picture)
    check(moved > 20, f"the cam turns between two looks ({moved} pixels changed)")
    clicking.join()
    check(not enabled(run), "the run button is disabled after the run")  # answers once it ended
    # The zero line is about 286 pixels of the crop; the curve of 90 segments adds about 230.
    # With the defaults the angle falls from about +42 degrees to -42: below the zero line too.
    plot = (panel[0] + 14, panel[1] + 5750 // 15, 4500 // 15 - 14, 1500 // 15)
    after = screenshot_when(
        lambda shot: count(shot, picture, RED) > 100 and count(shot, plot, BLACK) > 450)
    check(count(after, picture, RED) > 100, "the cam stays drawn in red")
    plotted = count(after, plot, BLACK)
    check(plotted > 450, f"the pressure angle is plotted in the lowest band ({plotted} black pixels)")
    # The report comes before the cam's drawing, the table's item before the report.
    save_report(app, picture, "kamvel-отчёт.pdf", ups=2)
    # The workbook's filter chosen, a name typed without a suffix saves a workbook.
    save_from_menu(app, panel, 3, "Сохранить таблицу значений", "kamvel-таблица.csv",
                   is_table_workbook, saved_name="kamvel-таблица.xlsx",
                   filter_item="Книга Excel (*.xlsx)", typed_name="kamvel-таблица")
    # The drawing's format follows the typed suffix.
    save_cam_drawing(app, panel, "кулачок.dxf", b"999\ndxflib")
    save_cam_drawing(app, picture, "кулачок.svg", b"<?xml")

    help_menu = find(app, "menu item", "Помощь")
    about_item = find(app, "menu item", "О программе")
    click(help_menu)
    check(wait_until(lambda: showing(about_item)), "the help menu opens on a click")
    click(about_item)
    frames = wait_until(lambda: about_windows(app))
    check(len(frames) >= 1, "the about window opens")
    if frames:
        x, y, w, h = extents(frames[0])
        shot = screenshot_when(lambda shot: dark_pixels(shot, (x, y, w, h)) > 2000)
        dark = dark_pixels(shot, (x, y, w, h))
        check(dark > 2000, f"the about window shows its text and drawing ({dark} dark pixels)")

    # The access keys: Alt+П opens "Помощь", О chooses "О программе" once more.
    wait_until(lambda: not showing(about_item))
    subprocess.run(["xdotool", "key", "alt+Cyrillic_pe"], check=True)
    check(wait_until(lambda: showing(about_item)), "Alt+П opens the help menu")
    subprocess.run(["xdotool", "key", "Cyrillic_o"], check=True)
    wait_until(lambda: len(about_windows(app)) >= 2)
    opened = len(about_windows(app))
    check(opened >= 2, f"Alt+П, О opens another about window ({opened} open)")

    exit_item = find(app, "menu item", "Выход")
    click(find(app, "menu item", "Файл"))
    check(wait_until(lambda: showing(exit_item)), "the file menu opens on a click")
    click(exit_item)
    # The box takes the keyboard once it is shown.
    exit_box = find(app, ("dialog", "alert"), "Вы уверены?")
    check(wait_until(lambda: exit_box.getState().contains(pyatspi.STATE_ACTIVE)),
          "the exit box is shown")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    try:
        program.wait(timeout=10)
        check(program.returncode == 0, "OK in the exit box ends the program")
    except subprocess.TimeoutExpired:
        check(False, "OK in the exit box ends the program")
        program.kill()


def box(extent):
    x, y, w, h = extent
    return (x, y, x + w, y + h)


def orvik(binary):
    program = subprocess.Popen([binary], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    app = find_application(program.pid)
    graph1 = find(app, "push button", "нарисовать график №1")
    graph_node = find(app, "filler", "График")
    flywheel_node = find(app, "filler", "Маховик")
    # The window is mapped and the pictures have their places on the screen.
    check(wait_until(lambda: showing(graph1) and showing(flywheel_node)
                     and extents(flywheel_node)[2] > 0), "the window is shown")
    graph = extents(graph_node)
    flywheel = extents(flywheel_node)

    click(graph1)
    graph1_checks = [
        (lambda shot: pixel_near(shot, *twips(graph, 2800, 200), BLUE),
         "graph #1 reaches its sixth point at y = 200"),
        (lambda shot: pixel_near(shot, *twips(graph, 2800, 1500), RED, 0),
         "the sixth ordinate is red"),
        (lambda shot: shot.getpixel(twips(graph, 400, 1500)) == BLACK,
         "graph #1 has its vertical axis"),
    ]
    check_screenshot(graph1_checks)
    click(find(app, "push button", "нарисовать график №2"))
    graph2_reached = lambda shot: pixel_near(shot, *twips(graph, 2200, 5700), BLUE)
    check(graph2_reached(screenshot_when(graph2_reached)), "graph #2 reaches 5700 at its fifth point")

    clicking = click_soon(find(app, "push button", "Запуск Маховика"))
    first = screenshot_when(lambda shot: count(shot, flywheel, RED) > 30)
    second = screenshot_when(lambda shot: changed_pixels(first, shot, flywheel) > 50)
    changed = changed_pixels(first, second, flywheel)
    check(count(first, flywheel, RED) > 30, "the red support is drawn during the run")
    check(count(first, flywheel, BLUE) > 100, "the blue centre lines are drawn during the run")
    check(changed > 50, f"the arm turns between two looks ({changed} pixels changed)")
    clicking.join()
    find(app, "push button", "Случайные данные", timeout=60)  # answers once the run ended
    final = screenshot_when(lambda shot: count(shot, flywheel, RED) > 30)
    check(count(final, flywheel, RED) > 30, "the support stays after the run")
    save_report(app, graph, "orvik-отчёт.pdf")
    program.terminate()
    program.wait(timeout=10)


if __name__ == "__main__":
    which, binary = sys.argv[1], sys.argv[2]
    {"kamvel": kamvel, "orvik": orvik}[which](binary)
    print(f"{which}: {len(failures)} failed", flush=True)
    sys.exit(1 if failures else 0)
