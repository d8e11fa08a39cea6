#!/usr/bin/python3
"""Walks Corvane's window through the real accessibility bus (AT-SPI), as a
screen reader would: finds the window, every designed control by its role and
name, looks up a laisse by typing into the number field and pressing OK
through AT-SPI, then reads the text list's rows back and compares them with
the lines that `corvane-cli session` shows for the same lookup; last it opens
the map from its menu item and reads its bands and the laisse looked up, and
the facsimile panel, whose page lists its lines: pressing one opens its verse,
which the page then marks as selected.

    atspi_walk.py --program build/default/bin/corvane --cli build/default/bin/corvane-cli
                  [--witness P] [--laisse 12] [--timeout 120] [--dump]

It starts its own virtual X server (Xvfb), its own D-Bus session
(dbus-run-session) and accessibility bus (at-spi-bus-launcher), and always
ends them and the program, also on failure or timeout. It exits with 77 (a
skipped test for CTest) when one of these or the Python binding pyatspi is
missing, with a line saying which.
"""

import argparse
import importlib.util
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
DISPLAY_LOST = 3
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The designed controls of the main window: (AT-SPI role, name). On Linux a
# combo box's own name is the item it shows, so a menu is named by the caption
# that labels it (its "labelled by" relation), the size menu by its field.
DESIGNED_CONTROLS = [
    ("tree", "Text of the laisse"),
    ("combo box", "Manuscript caption"),
    ("combo box", "Edition caption"),
    ("combo box", "Laisse or verse caption"),
    ("text", "Number"),
    ("push button", "OK"),
    ("label", "Manuscript caption"),
    ("label", "Edition caption"),
    ("label", "Laisse or verse caption"),
    ("label", "Credits"),
    ("text", "Status"),
    ("link", "Belmor logo"),
    ("label", "Help on the lists"),
    ("combo box", "Font caption"),
    ("combo box", "Size"),
    ("label", "Font caption"),
    ("push button", "Copy the selection"),
    ("push button", "Previous laisse"),
    ("push button", "Next laisse"),
    ("label", "Instructions"),
    ("link", "Vaudrel project logo"),
] + [("tree", "Correspondence list %d" % n) for n in range(1, 5)] + [
    ("label", "Title of correspondence list %d" % n) for n in range(1, 5)
]


class Failure(Exception):
    pass


def skip(reason):
    print("SKIP: " + reason, flush=True)
    sys.exit(SKIP)


def missing_prerequisite():
    if importlib.util.find_spec("pyatspi") is None:
        return "the Python module pyatspi (Debian package python3-pyatspi) is not installed"
    for program, package in (("Xvfb", "xvfb"), ("dbus-run-session", "dbus-daemon")):
        if shutil.which(program) is None:
            return "%s (Debian package %s) is not installed" % (program, package)
    if not os.access(BUS_LAUNCHER, os.X_OK):
        return "%s (Debian package at-spi2-core) is not installed" % BUS_LAUNCHER
    return None


def end(process, name):
    """Ends a process started here and its group, gently, then surely."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        print("%s did not end on SIGTERM; killing it" % name, flush=True)
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(timeout=5)


def start_xvfb():
    """A virtual X server on a free display; returns (process, display).
    The display is drawn at random well above those that xvfb-run and
    desktops take, so that servers started beside this one never meet it."""
    for _ in range(10):
        number = random.randrange(200, 900)
        if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists(
                "/tmp/.X11-unix/X%d" % number):
            continue
        process = subprocess.Popen(
            ["Xvfb", ":%d" % number, "-screen", "0", "1440x1100x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 10
        while (process.poll() is None and not os.path.exists("/tmp/.X11-unix/X%d" % number)
               and time.monotonic() < deadline):
            time.sleep(0.1)
        if process.poll() is None and os.path.exists("/tmp/.X11-unix/X%d" % number):
            return process, ":%d" % number
        end(process, "Xvfb")
    raise Failure("Xvfb did not start")


def outer(args):
    reason = missing_prerequisite()
    if reason:
        skip(reason)
    for path in (args.program, args.cli):
        if not os.access(path, os.X_OK):
            raise Failure("no program at %s (build it first)" % path)
    # Another program's X server coming and going on the same machine can take
    # the display away at start; the walk then starts once more on a new one.
    for attempt in (1, 2):
        status = walk_on_new_display(args)
        if status != DISPLAY_LOST or attempt == 2:
            return status
        print("the X display went away; once more on another one", flush=True)


def walk_on_new_display(args):
    xvfb, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        inner_command = [sys.executable, os.path.abspath(__file__), "--inner"] + sys.argv[1:]
        session = subprocess.Popen(["dbus-run-session", "--"] + inner_command, env=env,
                                   start_new_session=True)
        try:
            return session.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            print("FAIL: the walk took more than %d s" % args.timeout, flush=True)
            return 1
        finally:
            end(session, "the D-Bus session")
    finally:
        end(xvfb, "Xvfb")


def private_environment(work):
    """The programs' settings, notes and extracted data in the walk's own
    folder: neither the user's nor those of another Corvane running beside."""
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.chmod(runtime, 0o700)
    return dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="", XDG_RUNTIME_DIR=runtime,
                XDG_CONFIG_HOME=os.path.join(work, "config"),
                XDG_DATA_HOME=os.path.join(work, "data"))


def cli_lines(args, work, witness, laisse):
    """The text list's rows as the command line's session shows them."""
    commands = "witness %s\ntype %s\nok\n" % (witness, laisse)
    result = subprocess.run([args.cli, "session"], input=commands, text=True,
                            capture_output=True, timeout=120, env=private_environment(work))
    if result.returncode != 0:
        raise Failure("corvane-cli session failed: " + result.stderr.strip())
    state = json.loads(result.stdout.strip().splitlines()[-1])
    if state.get("sigla") != witness or str(state.get("laisseNum")) != laisse:
        raise Failure("corvane-cli session looked up %s %s, not %s %s" %
                      (state.get("sigla"), state.get("laisseNum"), witness, laisse))
    return [[str(cell) for cell in row] for row in main_rows(state)]


def main_rows(state):
    try:
        return state["text"]["rows"]
    except (KeyError, TypeError):
        raise Failure("the session's state has no text rows: keys " + ", ".join(sorted(state)))


def walk(node, depth=0, limit=5000, found=None):
    """Every object under node, depth first (list items included)."""
    if found is None:
        found = []
    if node is None or len(found) >= limit:
        return found
    found.append(node)
    try:
        count = node.childCount
    except Exception:  # an object that went away while walking
        return found
    for index in range(min(count, limit)):
        try:
            walk(node.getChildAtIndex(index), depth + 1, limit, found)
        except Exception:
            continue
    return found


def names_of(pyatspi, obj):
    """The names a screen reader gives the object: its own, those of the
    labels it is labelled by, and for a combo box that of its text field."""
    names = {obj.name}
    try:
        for relation in obj.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for index in range(relation.getNTargets()):
                    names.add(relation.getTarget(index).name)
        if obj.getRoleName() == "combo box":
            for index in range(obj.childCount):
                child = obj.getChildAtIndex(index)
                if child is not None and child.getRoleName() == "text":
                    names.add(child.name)
    except Exception:  # an object that went away while it was read
        pass
    return names


def wait_for(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.25)
    raise Failure("timed out waiting for " + what)


def accessibility_bus_address():
    """The address the launcher publishes on the session bus, once it does."""
    from gi.repository import Gio, GLib
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 2000,
                              None)
        return reply.unpack()[0]
    except GLib.Error:
        return None


def find_window(pyatspi, program, timeout):
    def probe():
        if program.poll() is not None:
            raise Failure("Corvane ended (status %d) before its window opened" % program.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app_index in range(desktop.childCount):
            app = desktop.getChildAtIndex(app_index)
            if app is None:
                continue
            for index in range(app.childCount):
                window = app.getChildAtIndex(index)
                if window is None or not window.name.startswith("Corvane"):
                    continue
                if window.getRoleName() == "frame":
                    return window
                # A message box instead of the window: start-up had something to say.
                said = [obj.name for obj in walk(window, limit=50) if obj.name]
                raise Failure("a %s opened instead of the window: %s" %
                              (window.getRoleName(), " / ".join(said)))
        return None
    return wait_for('the window "Corvane" on the accessibility bus', probe, timeout)


def press(pyatspi, control):
    action = control.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click"):
            action.doAction(index)
            return
    raise Failure("%s %r has no press action" % (control.getRoleName(), control.name))


def table_rows(control):
    table = control.queryTable()
    rows = []
    for row in range(table.nRows):
        rows.append([table.getAccessibleAt(row, column).name for column in range(table.nColumns)])
    return rows


def read_the_map(pyatspi, by_name, args):
    """Opens the map from its menu item and reads it as a screen reader does:
    one band per witness, the laisses of a band, the looked-up one opened."""
    press(pyatspi, by_name[("menu item", "Map of the Poem")])
    app = by_name[("tree", "Text of the laisse")].getApplication()

    def chart():
        for index in range(app.childCount):
            frame = app.getChildAtIndex(index)
            if frame is None:
                continue
            for obj in walk(frame, limit=500):
                if obj.getRoleName() == "chart":
                    return obj
        return None
    view = wait_for("the map on the accessibility bus", chart, 30)
    bands = [view.getChildAtIndex(index) for index in range(view.childCount)]
    titles = [band.name for band in bands]
    if args.dump:
        print("map bands: %s" % titles)
    band = next((b for b in bands if b.name.startswith("Witness %s:" % args.witness)), None)
    if band is None or band.getRoleName() != "list":
        raise Failure("the map has no band of witness %s: %s" % (args.witness, titles))
    wanted = "Own laisse %s," % args.laisse
    laisse = None
    for index in range(band.childCount):
        cell = band.getChildAtIndex(index)
        if wanted in cell.name:
            laisse = cell
            break
    if laisse is None or laisse.getRoleName() != "list item":
        raise Failure("the band of %s names no laisse %s among its %d" %
                      (args.witness, args.laisse, band.childCount))
    print('read the map: %d bands; in "%s" the laisse "%s"' %
          (len(bands), band.name, laisse.name), flush=True)


def read_the_facsimile(pyatspi, by_name, args):
    """Opens the facsimile panel from its menu item and reads the page as a
    screen reader does: a picture named by witness and folio whose children
    are its lines; pressing a line opens its verse, which the page then
    outlines (the line reads as selected)."""
    press(pyatspi, by_name[("menu item", "Facsimile")])
    app = by_name[("tree", "Text of the laisse")].getApplication()
    prefix = "Facsimile of %s, " % args.witness

    def page():  # docked in the window, or floating beside it
        for index in range(app.childCount):
            for obj in walk(app.getChildAtIndex(index), limit=3000):
                if obj.getRoleName() == "image" and obj.name.startswith(prefix) and obj.childCount:
                    return obj
        return None
    view = wait_for("the page of %s with its lines on the accessibility bus" % args.witness,
                    page, 60)
    lines = [view.getChildAtIndex(index) for index in range(view.childCount)]
    names = [line.name for line in lines]
    if args.dump:
        print("facsimile lines: %s" % names)
    if not all(name.startswith("Verse ") for name in names):
        raise Failure("the page's lines are not all named by their verses: %s" % names[:5])
    line = lines[-1]
    press(pyatspi, line)
    wait_for('the line "%s" to be opened and outlined' % line.name,
             lambda: line.getState().contains(pyatspi.STATE_SELECTED), 20)
    print('read the facsimile "%s": %d lines; opened "%s"' % (view.name, len(lines), line.name),
          flush=True)


def inner(args):
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    work = tempfile.mkdtemp(prefix="corvane-atspi-")
    try:
        wait_for("the accessibility bus", accessibility_bus_address, 20)
        import pyatspi  # once the bus is there, so that it connects to it
        env = dict(private_environment(work), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1")
        with open(os.path.join(work, "program.log"), "wb") as log:
            program = subprocess.Popen([args.program], env=env, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        window = find_window(pyatspi, program, 90)
        print('found the window "%s"' % window.name, flush=True)

        objects = walk(window)
        print("reached %d objects of the window" % len(objects), flush=True)
        if args.dump:
            for obj in objects:
                print("  %-16s %r" % (obj.getRoleName(), obj.name))
        by_name = {}
        for obj in objects:
            for name in names_of(pyatspi, obj):
                by_name.setdefault((obj.getRoleName(), name), obj)
        missing = [pair for pair in DESIGNED_CONTROLS if pair not in by_name]
        if missing:
            named = sorted(pair for pair in by_name if pair[1])
            raise Failure("controls not found by role and name: %s\nnamed objects: %s" %
                          (missing, named))
        print("found all %d designed controls by role and name" % len(DESIGNED_CONTROLS),
              flush=True)

        expected = cli_lines(args, work, args.witness, args.laisse)
        if not expected:
            raise Failure("the command line shows no lines for laisse %s of %s" %
                          (args.laisse, args.witness))
        number = by_name[("text", "Number")]
        number.queryEditableText().setTextContents(args.laisse)
        wait_for("the number field to hold %s" % args.laisse,
                 lambda: number.queryText().getText(0, -1) == args.laisse, 10)
        press(pyatspi, by_name[("push button", "OK")])
        text_list = by_name[("tree", "Text of the laisse")]
        try:
            wait_for("the text list to show the laisse",
                     lambda: table_rows(text_list) == expected, 20)
        except Failure:
            shown = table_rows(text_list)
            raise Failure("the text list shows %d rows, the laisse has %d;\nfirst shown: %s\n"
                          "first expected: %s" % (len(shown), len(expected), shown[:2],
                                                  expected[:2]))
        print("read back the %d verses of laisse %s of %s from the text list" %
              (len(expected), args.laisse, args.witness), flush=True)
        read_the_map(pyatspi, by_name, args)
        read_the_facsimile(pyatspi, by_name, args)
        return 0
    except Failure as failure:
        output = ""
        log_path = os.path.join(work, "program.log")
        if os.path.exists(log_path):
            with open(log_path, errors="replace") as text:
                output = text.read()[-3000:]
        if "could not connect to display" in output:
            return DISPLAY_LOST
        print("FAIL: %s" % failure, flush=True)
        print("the program's output:\n" + output, flush=True)
        return 1
    finally:
        end(program, "Corvane")
        end(launcher, "the accessibility bus")
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--witness", default="P")
    parser.add_argument("--laisse", default="12")
    parser.add_argument("--timeout", type=int, default=180)
    parser.add_argument("--dump", action="store_true", help="print every object reached")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    try:
        return inner(args) if args.inner else outer(args)
    except Failure as failure:
        print("FAIL: %s" % failure, flush=True)
        return 1


if __name__ == "__main__":
    sys.exit(main())
