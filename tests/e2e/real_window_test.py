#!/usr/bin/env python3
"""Runs the real game in a real X window under its own Xvfb and checks what reaches the screen.

Phase 0 (no display): with DISPLAY unset, or naming a display nobody serves, the game says so in
one line on stderr and exits with status 1.
Phase 1 (default settings, and Qt's own options on the command line, which change nothing): the
first picture shows a menu bar across the top, the solved cube's three visible faces in the cube
view below it and a plain grey panel; Alt chords turn and zoom nothing; the R key turns the front
face; Shift+F1 reaches the main window as a command; Alt+F opens the File menu with its items;
File > Exit asks, and OK quits with status 0 and writes the settings file.
Phase 2 (pit=0, one degree per paint): the idle game paints nothing, and one quarter turn is
exactly 90 cube-view paints, at most one per display frame; the window manager's close asks too,
and OK quits.
Phase 3 (ending from outside): SIGTERM ends the running game, its help open, with status 0 and
the settings written; and while the start-up message box about an unusable settings file is open, too. An X
server of its own that ends under the running game, after a window move: the settings file gets
the move.
Phase 4: a click on a move button and one on a touch zone each turn their layer.
Phase 5 (pit=5, no questions): File > Shuffle mixes the cube, File > Auto solves it on screen,
File > Demo plays its patterns and File > Reset stops it.
Phase 6: the default function file loads and its checkerboard button plays; File > Save writes
the cube the sticker map shows through the real dialog; a bad pattern file is refused.
Phase 7: each dialog opens from its menu with its caption; a colour changed in the colour dialog
shows on the cube and in the sticker map.
Phase 7b: in the sticker editor a painted twisted corner, right click > 何がおかしい?: its three
stickers crossed out and a tip over them; 直す leaves nothing crossed and OK puts the solved cube
on the sticker map; checkgrid=1 is in the settings file at the end.
Phase 8 (no language key, LANG and LC_ALL English): Japanese menus and help; a right click on
the cube opens the context menu, and choosing English there turns the open help window and the
menu bar English at once; the Menu key and Shift+F10 open it at the cube's centre; language=en is
in the settings file at the end, and the next start, the locale Japanese, is English: its menus,
help, the colour dialog's caption and the open dialog's title.
Phase 9 (banner=1): Ctrl+Z after a key turn, and the context menu's Undo, show the cube as
before; a scramble one turn from solved, saved and opened again, solved by a key shows the
solved banner, and the next turn takes it away.
Phase 10 (clock=1): that scramble opened again; a turn starts the clock in the view's bottom
right corner, which runs at most ten times a second while the view itself paints nothing, and
stops when the scramble is solved.
Phase 11: a scramble one turn from solved, saved and opened again: Ctrl+H shows the hint's note
and turns nothing; Ctrl+H again makes the turn, which solves it, and the note goes.
Phase 12: a checkerboard opened from a file; Ctrl+F plays its shortest solution with the length
shown in the view's bottom-left corner, and the cube ends solved with the length gone.
Phase 13: a scramble opened and solved by a key is recorded; Ctrl+T opens the statistics window
with the solve in its table and its plot, and its Replay plays the turn again, recording nothing.

Usage: real_window_test.py path/to/quivane [--keep]   (--keep leaves the screenshots and logs)
"""

import ctypes
import ctypes.util
import os
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1024, 768
WINDOW_W, WINDOW_H = 600, 450  # the default placement, at (0, 0); no window manager adds a frame

WHITE = (210, 210, 210)  # face 0, front
YELLOW = (232, 232, 0)  # face 1, right
RED = (248, 44, 44)  # face 4, top
HIDDEN_FACES = {(144, 0, 0), (18, 166, 18), (44, 44, 200)}  # faces 2, 3, 5: not visible solved
PANEL_GREY = (192, 192, 192)



class Layout:
    """Where things lie in the window at (0, 0): the menu bar across the top, the main window in
    the rest, and the cube view at the main window's top left, 70 % of its width and height."""

    def __init__(self, menu_h):
        self.menu_h = menu_h
        self.view_top = menu_h
        self.view_w = WINDOW_W * 70 // 100
        self.view_h = (WINDOW_H - menu_h) * 70 // 100

    def centre(self, x, y, a, b):
        """The centre on the screen of a panel element at design point (x, y) whose size is the
        main window's client size divided by (a, b), in a 640 x 480 design space."""
        cx, cy = WINDOW_W, WINDOW_H - self.menu_h
        left, top = x * cx // 640, y * cy // 480
        return left + cx // a // 2, self.menu_h + top + cy // b // 2


QUIET_S = 0.4  # no paint-log line for this long: the animation has finished

PLACEMENT_KEYS = {"x", "y", "cx", "cy"}

# Qt's own options, which a program that takes no command line must not let through.
QT_OPTIONS = ["-qwindowgeometry", "300x200+50+60", "-qwindowtitle", "Hello"]


class Failed(Exception):
    pass


class Checks:
    """Collects check results so that one run reports every failing behaviour."""

    def __init__(self):
        self.failures = []

    def that(self, ok, what, detail=""):
        mark = "ok   " if ok else "FAIL "
        print(mark + what + (f"  [{detail}]" if detail else ""), flush=True)
        if not ok:
            self.failures.append(what)
        return ok

    def require(self, ok, what, detail=""):
        if not self.that(ok, what, detail):
            raise Failed(what)


def sanitized(binary):
    with open(binary, "rb") as f:
        return b"__asan_init" in f.read()


# --- X server ------------------------------------------------------------------------------------ 


def display_numbers():
    """The numbers in QUIVANE_TEST_DISPLAY alone when it is set (":95", or ":95,:96" to give the
    display-ends phase a second server of its own; not DISPLAY, which the no-display phase
    unsets), so that on a shared machine the test keeps to the displays it was given; else the
    numbers from :80."""
    given = os.environ.get("QUIVANE_TEST_DISPLAY", "")
    if given:
        numbers = [part.strip().lstrip(":") for part in given.split(",")]
        if not all(number.isdigit() for number in numbers):
            raise Failed(f"QUIVANE_TEST_DISPLAY is not a list of display numbers: {given!r}")
        return [int(number) for number in numbers]
    return range(80, 140)


def start_xvfb(work):
    """Starts Xvfb on the first free display of display_numbers(): one with neither a lock file
    nor a socket."""
    for n in display_numbers():
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        with open(os.path.join(work, f"xvfb-{n}.log"), "w") as log:
            proc = subprocess.Popen(
                # No reset when the last client goes: a game starting just then would find
                # the server closed and say there is no display.
                ["Xvfb", f":{n}", "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp",
                 "-noreset"],
                stdout=log,
                stderr=subprocess.STDOUT,
                start_new_session=True,
            )
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and proc.poll() is None:
            # The lock file names the server that owns the display, so a race with another
            # server starting on the same number cannot hand us someone else's display.
            if read(f"/tmp/.X{n}-lock").strip() == str(proc.pid) and os.path.exists(
                f"/tmp/.X11-unix/X{n}"
            ):
                return proc, f":{n}"
            time.sleep(0.05)
        stop(proc)  # lost a race for this display, or it would not start: try the next one
    numbers = list(display_numbers())
    raise Failed(f"no free X display from :{numbers[0]} to :{numbers[-1]}")


def stop(proc, grace=3.0):
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(grace)


class XDisplay:
    """The little Xlib the test needs: the screen's refresh rate and a window manager's close."""

    def __init__(self, name):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x = self.x11
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [
            ctypes.c_void_p,
            ctypes.c_ulong,
            ctypes.c_int,
            ctypes.c_long,
            ctypes.POINTER(_XEvent),
        ]
        self.dpy = x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise Failed(f"cannot open display {name}")

    def close(self):
        self.x11.XCloseDisplay(self.dpy)

    def send_delete_window(self, window):
        """What a window manager sends for the close button: WM_PROTOCOLS / WM_DELETE_WINDOW."""
        x = self.x11
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.l[0] = x.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.l[1] = 0  # CurrentTime
        sent = x.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        x.XFlush(self.dpy)
        return sent != 0

    def randr_rate(self):
        """The rate Qt's xcb screen derives from the CRTC's RandR mode (dot clock over pixels
        per frame, integer division; 0 when the mode has no timings), or None when unknown."""
        path = ctypes.util.find_library("Xrandr")
        if not path:
            return None
        xr = ctypes.CDLL(path)
        xr.XRRGetScreenResourcesCurrent.restype = ctypes.POINTER(_XRRScreenResources)
        xr.XRRGetScreenResourcesCurrent.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xr.XRRGetCrtcInfo.restype = ctypes.POINTER(_XRRCrtcInfo)
        xr.XRRGetCrtcInfo.argtypes = [
            ctypes.c_void_p,
            ctypes.POINTER(_XRRScreenResources),
            ctypes.c_ulong,
        ]
        res_p = xr.XRRGetScreenResourcesCurrent(self.dpy, self.x11.XDefaultRootWindow(self.dpy))
        if not res_p:
            return None
        res = res_p.contents
        modes = {res.modes[i].id: res.modes[i] for i in range(res.nmode)}
        for c in range(res.ncrtc):
            info_p = xr.XRRGetCrtcInfo(self.dpy, res_p, res.crtcs[c])
            if not info_p or info_p.contents.mode == 0:
                continue
            mode = modes.get(info_p.contents.mode)
            if mode is None:
                continue
            dots = mode.hTotal * mode.vTotal
            return mode.dotClock // dots if dots else 0
        return None


class _XClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


class _XRRModeInfo(ctypes.Structure):
    _fields_ = [
        ("id", ctypes.c_ulong),
        ("width", ctypes.c_uint),
        ("height", ctypes.c_uint),
        ("dotClock", ctypes.c_ulong),
        ("hSyncStart", ctypes.c_uint),
        ("hSyncEnd", ctypes.c_uint),
        ("hTotal", ctypes.c_uint),
        ("hSkew", ctypes.c_uint),
        ("vSyncStart", ctypes.c_uint),
        ("vSyncEnd", ctypes.c_uint),
        ("vTotal", ctypes.c_uint),
        ("name", ctypes.c_char_p),
        ("nameLength", ctypes.c_uint),
        ("modeFlags", ctypes.c_ulong),
    ]


class _XRRScreenResources(ctypes.Structure):
    _fields_ = [
        ("timestamp", ctypes.c_ulong),
        ("configTimestamp", ctypes.c_ulong),
        ("ncrtc", ctypes.c_int),
        ("crtcs", ctypes.POINTER(ctypes.c_ulong)),
        ("noutput", ctypes.c_int),
        ("outputs", ctypes.POINTER(ctypes.c_ulong)),
        ("nmode", ctypes.c_int),
        ("modes", ctypes.POINTER(_XRRModeInfo)),
    ]


class _XRRCrtcInfo(ctypes.Structure):
    _fields_ = [
        ("timestamp", ctypes.c_ulong),
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_uint),
        ("height", ctypes.c_uint),
        ("mode", ctypes.c_ulong),
        ("rotation", ctypes.c_ushort),
        ("noutput", ctypes.c_int),
        ("outputs", ctypes.POINTER(ctypes.c_ulong)),
        ("rotations", ctypes.c_ushort),
        ("npossible", ctypes.c_int),
        ("possible", ctypes.POINTER(ctypes.c_ulong)),
    ]


# --- the game -------------------------------------------------------------------------------------


class Game:
    def __init__(self, binary, work, tag, display, slow):
        self.config = os.path.join(work, tag, "config")
        self.ini = os.path.join(self.config, "Quivane", "QUIVANE.INI")
        self.log = os.path.join(work, tag, "paint.log")
        self.stderr_path = os.path.join(work, tag, "game.stderr")
        self.binary = binary
        self.display = display
        self.slow = slow
        self.proc = None
        self.window = None
        home = os.path.join(work, tag, "home")
        runtime = os.path.join(work, tag, "runtime")
        for d in (self.config, home, runtime):
            os.makedirs(d, mode=0o700, exist_ok=True)
        self.env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY",)}
        self.env.update(
            DISPLAY=display,
            HOME=home,
            XDG_CONFIG_HOME=self.config,
            XDG_RUNTIME_DIR=runtime,
            QT_QPA_PLATFORM="xcb",
            # No session bus for the game: without an address libdbus would autolaunch one with
            # dbus-launch (a daemon outliving the test, or, with no dbus-launch, a leak in
            # libdbus that LeakSanitizer reports).
            DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(work, tag, "no-bus"),
            QUIVANE_PAINT_LOG=self.log,
        )
        # The game's own locale; the tools the test runs keep the test's, to read the windows'
        # names.
        self.locale = {}

    def write_settings(self, text):
        os.makedirs(os.path.dirname(self.ini), exist_ok=True)
        with open(self.ini, "w") as f:
            f.write(text)

    def launch(self, args=()):
        self.stderr = open(self.stderr_path, "w")
        self.proc = subprocess.Popen(
            [self.binary, *args],
            env={**self.env, **self.locale},
            stdout=self.stderr,
            stderr=subprocess.STDOUT,
            start_new_session=True,
        )

    def help_windows(self):
        return xdotool(self.env, "search", "--onlyvisible", "--name", "Quivane ヘルプ",
                       check=False).split()

    def wait_for_help(self, limit=5.0):
        """The help window once it is shown, which under the sanitizers takes a while."""
        deadline = time.monotonic() + limit
        helps = self.help_windows()
        while not helps and time.monotonic() < deadline:
            time.sleep(0.1)
            helps = self.help_windows()
        return helps

    def visible_windows(self, title):
        found = xdotool(self.env, "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        return [int(w) for w in found.split()]

    def geometry(self, window):
        """(x, y, width, height) of a window, as xdotool reports it; None when it has gone."""
        out = xdotool(self.env, "getwindowgeometry", "--shell", str(window), check=False)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        keys = ("X", "Y", "WIDTH", "HEIGHT")
        return tuple(int(values[k]) for k in keys) if all(k in values for k in keys) else None

    def wait_for_start_up_box(self, limit):
        """A visible window captioned Quivane that is not the 600 x 450 frame, shown before the
        cube view's first picture; None when the game starts without one."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline and self.proc.poll() is None:
            if self.presents("QuivaneChild"):
                return None
            for window in self.visible_windows("Quivane"):
                size = self.geometry(window)
                if size is not None and size[2:] != (WINDOW_W, WINDOW_H):
                    return window
            time.sleep(0.05)
        return None

    def start(self, checks, args=()):
        self.launch(args)
        limit = 30 if self.slow else 10
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline and self.proc.poll() is None:
            if self.window is None:
                ids = self.visible_windows("Quivane")
                if ids:
                    self.window = ids[0]
            if self.window is not None and self.presents("QuivaneChild"):
                break
            time.sleep(0.05)
        running = self.proc.poll() is None
        checks.require(running, "the game is running", "" if running else self.tail_stderr())
        checks.require(self.window is not None, f"a visible window titled Quivane within {limit} s")
        checks.require(
            bool(self.presents("QuivaneChild")), "the cube view presents its first picture"
        )
        self.settle()

    def lines(self):
        try:
            with open(self.log) as f:
                return [line.split() for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def presents(self, title, start=0, kind="present"):
        return [int(r[2]) for r in self.lines()[start:] if r[0] == kind and r[1] == title]

    def settle(self, quiet=QUIET_S, limit=15.0, ignore=()):
        """Waits until the paint log has had no new line for `quiet` seconds; with windows
        titled in `ignore`, no new picture presented by another window."""

        def counted():
            if not ignore:
                return len(self.lines())
            return sum(1 for r in self.lines() if r[0] == "present" and r[1] not in ignore)

        deadline = time.monotonic() + limit
        count, since = counted(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.02)
            now = counted()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return count
        raise Failed(f"the game kept painting for {limit} s")

    def key(self, name):
        # Without a window manager nobody gives the window the input focus, so take it; Qt then
        # passes it to the cube view, which is the frame's focus proxy.
        xdotool(self.env, "windowfocus", "--sync", str(self.window))
        xdotool(self.env, "key", "--clearmodifiers", name)

    def wait_for_box(self, limit):
        """A visible window captioned Quivane other than the game's own: a message box."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline and self.proc.poll() is None:
            for window in self.visible_windows("Quivane"):
                if window != self.window:
                    return window
            time.sleep(0.05)
        return None

    def answer_exit_question(self, checks, how, shot=None):
        """Expects the exit question, answers it with Enter (OK is its default button) and
        expects a clean exit. `shot` names a screenshot of the question."""
        box = self.wait_for_box(30 if self.slow else 10)
        checks.require(box is not None, f"{how} asks before the game ends")
        if shot:
            time.sleep(0.3)
            Shot(self.env, shot)
        xdotool(self.env, "windowfocus", "--sync", str(box))
        xdotool(self.env, "key", "--clearmodifiers", "Return")
        try:
            code = self.proc.wait(30 if self.slow else 10)
        except subprocess.TimeoutExpired:
            code = None
        checks.that(code is not None, f"the game exits after OK to {how}'s question")
        checks.that(code == 0, f"exit status 0 after {how}", f"status {code}")
        return code == 0

    def close(self, checks):
        """Closes the window the way a window manager would, answers OK and expects a clean
        exit."""
        xd = XDisplay(self.display)
        try:
            sent = xd.send_delete_window(self.window)
        finally:
            xd.close()
        checks.require(sent, "WM_DELETE_WINDOW sent")
        return self.answer_exit_question(checks, "closing the window")

    def end_by_signal(self, checks, signo, what):
        """Sends `signo` and expects the game to end as a close does, with status 0."""
        self.proc.send_signal(signo)
        try:
            code = self.proc.wait(30 if self.slow else 10)
        except subprocess.TimeoutExpired:
            code = None
        name = signal.Signals(signo).name
        checks.that(code == 0, f"{name} {what}: exit status 0", f"status {code}")
        return code == 0

    def tail_stderr(self):
        try:
            with open(self.stderr_path, errors="replace") as f:
                return f.read()[-3000:]
        except FileNotFoundError:
            return ""

    def stop(self):
        stop(self.proc)
        if getattr(self, "stderr", None):
            self.stderr.close()


def xdotool(env, *args, check=True):
    result = subprocess.run(
        ["xdotool", *args], env=env, capture_output=True, text=True, timeout=10
    )
    if check and result.returncode != 0:
        raise Failed(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


# --- pictures -------------------------------------------------------------------------------------


class Shot:
    def __init__(self, env, path, layout=None):
        self.layout = layout
        subprocess.run(["import", "-window", "root", path], env=env, check=True, timeout=10)
        raw = subprocess.run(
            ["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=10
        ).stdout
        if len(raw) != SCREEN_W * SCREEN_H * 3:
            raise Failed(f"{path}: {len(raw)} bytes of RGB, expected {SCREEN_W * SCREEN_H * 3}")
        self.raw = raw

    def at(self, x, y):
        i = (y * SCREEN_W + x) * 3
        return tuple(self.raw[i : i + 3])

    def view_pixels(self):
        """(x, y, colour) of every pixel of the cube view."""
        lay = self.layout
        for y in range(lay.view_top, lay.view_top + lay.view_h):
            row = self.raw[y * SCREEN_W * 3 : (y * SCREEN_W + lay.view_w) * 3]
            for x in range(lay.view_w):
                yield x, y, tuple(row[x * 3 : x * 3 + 3])

    def where(self, colour):
        return {(x, y) for x, y, c in self.view_pixels() if c == colour}

    def menu_bar_height(self):
        """Rows at the top of the window above the cube view's starfield, which is near-black
        but for its stars."""
        for y in range(WINDOW_H):
            dark = sum(1 for x in range(0, 200) if max(self.at(x, y)) < 40)
            if dark > 150:
                return y
        return WINDOW_H


def popup_rows(plain, shown, top):
    """The rows of a popup menu that `shown` has over `plain` below y = `top`: its items as "I",
    its separators as "S", top to bottom, and for each item whether it has dark (not greyed)
    text. A row of ink is kept with the one above when at most two blank rows part them, so an
    access key's underline stays with its item."""
    changed = [(x, y) for y in range(top, WINDOW_H) for x in range(WINDOW_W)
               if plain.at(x, y) != shown.at(x, y)]
    if not changed:
        return "", []
    left, right = min(x for x, _ in changed), max(x for x, _ in changed)
    upper, lower = min(y for _, y in changed), max(y for _, y in changed)
    counts = {}
    for y in range(upper, lower + 1):
        for x in range(left, right + 1):
            c = shown.at(x, y)
            counts[c] = counts.get(c, 0) + 1
    background = max(counts, key=counts.get)
    inner = range(left + 4, right - 3)
    groups = []
    for y in range(upper + 1, lower):
        ink = [c for c in (shown.at(x, y) for x in inner) if c != background]
        if not ink:
            continue
        if not groups or y - groups[-1]["end"] > 3:
            groups.append({"start": y, "end": y, "widest": 0, "dark": 0})
        g = groups[-1]
        g["end"] = y
        g["widest"] = max(g["widest"], len(ink))
        g["dark"] += sum(1 for c in ink if max(c) < 100)
    kinds, dark = "", []
    for g in groups:
        if g["end"] - g["start"] < 2 and g["widest"] >= 0.7 * len(inner):
            kinds += "S"
        else:
            kinds += "I"
            dark.append(g["dark"] >= 10)
    return kinds, dark


def median_xy(points):
    return statistics.median(p[0] for p in points), statistics.median(p[1] for p in points)


def mean_xy(points):
    n = len(points)
    return sum(p[0] for p in points) / n, sum(p[1] for p in points) / n


# --- phases ---------------------------------------------------------------------------------------


def phase_picture_and_turn(binary, work, display, slow, checks):
    print("== phase 1: Qt's options, first picture, Alt chords, the R key, the menu, Exit",
          flush=True)
    game = Game(binary, work, "default", display, slow)
    try:
        game.start(checks, QT_OPTIONS)
        checks.that(not game.visible_windows("Hello"), "-qwindowtitle Hello names no window")
        geometry = game.geometry(game.window)
        checks.that(geometry == (0, 0, WINDOW_W, WINDOW_H),
                    "-qwindowgeometry changes nothing: the default 600 x 450 at 0, 0",
                    f"x, y, width, height {geometry}")
        before = Shot(game.env, os.path.join(work, "solved.png"))

        # The menu bar takes its rows from the frame's client area; the main window and its
        # 70 % cube view lie in what is left, and the frame keeps its 600 x 450.
        menu_h = before.menu_bar_height()
        checks.require(12 <= menu_h <= 40, "a menu bar across the top of the window",
                       f"{menu_h} px high")
        bar = [before.at(x, y) for y in range(menu_h) for x in range(WINDOW_W)]
        letters = sum(1 for c in bar if max(c) < 100)
        shade = max(set(bar), key=bar.count)
        checks.that(shade != PANEL_GREY and max(shade) >= 100 and letters >= 100,
                    "the menu bar is drawn, with its popups' names",
                    f"mostly {shade}, {letters} dark px")
        layout = Layout(menu_h)
        before.layout = layout
        print(f"menu bar {menu_h} px; cube view {layout.view_w} x {layout.view_h} at (0, {menu_h})",
              flush=True)

        view_area = layout.view_w * layout.view_h
        white, yellow, red = before.where(WHITE), before.where(YELLOW), before.where(RED)
        # A face fills a few thousand pixels at the default size; a star or two of a face colour
        # is far below this.
        for name, pts in (("front/white", white), ("right/yellow", yellow), ("top/red", red)):
            checks.that(len(pts) >= 2000, f"solved: the {name} face is drawn", f"{len(pts)} px")
        dark = sum(1 for _, _, c in before.view_pixels() if max(c) < 40)
        checks.that(dark > view_area // 2, "solved: the starfield is mostly near-black",
                    f"{dark} of {view_area} px")
        # The panel: its picture buttons and the sticker map of the solved cube.
        for what, (x, y, a, b), colour in (
                ("the reset button is red", (470, 300, 20, 24), (255, 0, 0)),
                ("move button 0 is yellow", (40, 360, 30, 24), (191, 191, 0)),
                ("move button 18 is cyan", (90, 350, 30, 24), (0, 191, 191)),
                ("the sticker map's front centre is white", (510, 170, 52, 42), WHITE),
                ("the sticker map's top centre is red", (510, 140, 52, 42), RED),
                ("the sticker map's right centre is yellow", (540, 170, 52, 42), YELLOW)):
            at = layout.centre(x, y, a, b)
            checks.that(before.at(*at) == colour, "panel: " + what, f"{before.at(*at)} at {at}")
        hidden = sum(1 for _, _, c in before.view_pixels() if c in HIDDEN_FACES)
        checks.that(hidden < 50, "solved: no hidden face's colour shows", f"{hidden} px")
        if white and yellow and red:
            (wx, wy), (yx, yy), (_, ry) = median_xy(white), median_xy(yellow), median_xy(red)
            checks.that(ry < wy and ry < yy, "solved: the red face is above the other two",
                        f"median y red {ry}, white {wy}, yellow {yy}")
            checks.that(wx < yx, "solved: the white face is left of the yellow one",
                        f"median x white {wx}, yellow {yx}")

        # Alt and the logo key give system keys, not characters: no turn starts.
        for chord in ("alt+q", "super+e"):
            mark = game.settle()
            game.key(chord)
            game.settle()
            moved = game.presents("QuivaneChild", mark)
            checks.that(len(moved) <= 1, f"{chord} turns nothing", f"{len(moved)} presents")
        # Up alone zooms in, which repaints the view once; with Alt it is the menus' key.
        mark = game.settle()
        game.key("alt+Up")
        game.settle()
        zoomed = game.presents("QuivaneChild", mark)
        checks.that(not zoomed, "alt+Up zooms nothing", f"{len(zoomed)} presents")

        mark = game.settle()
        game.key("r")
        game.settle()
        turn = game.presents("QuivaneChild", mark)
        checks.that(len(turn) == 6, "R at the default pit 4: six cube-view paints",
                    f"{len(turn)} presents")
        after = Shot(game.env, os.path.join(work, "after_r.png"), layout)

        # R turns the front layer (move 3). The checks tell it apart from no turn, from a turn of
        # any other layer and from a whole-cube turn:
        #  - the front face turns in place, so every pixel that was white stays white, whereas a
        #    turn of the top, right or a middle layer, or of the whole cube, moves another colour
        #    onto the front;
        #  - the top face's front row (the one nearest the white face, so lowest on the screen)
        #    turns yellow: the right face's colour arrives on top; a back turn would change the
        #    top's far row instead, a middle-slice turn its middle row;
        #  - the right face's left column (next to the white face) takes the colour of a face that
        #    was hidden, and the rest of the right face stays yellow.
        a_white, a_yellow, a_red = after.where(WHITE), after.where(YELLOW), after.where(RED)
        kept_white = len(white & a_white)
        checks.that(kept_white >= 0.99 * len(white) and len(a_white) <= 1.01 * len(white),
                    "after R: the front face is still all white",
                    f"{kept_white} of {len(white)} white px kept, {len(a_white)} now")
        red_to_yellow = red & a_yellow
        red_kept = red & a_red
        share = len(red_to_yellow) / max(len(red), 1)
        checks.that(0.2 <= share <= 0.45, "after R: a third of the top face turns yellow",
                    f"{len(red_to_yellow)} of {len(red)} red px, {share:.2f}")
        if red_to_yellow and red_kept:
            (_, ny), (_, ky) = mean_xy(red_to_yellow), mean_xy(red_kept)
            checks.that(ny > ky + 8, "after R: the yellow row is the top's front row",
                        f"mean y of the new yellow {ny:.1f}, of the remaining red {ky:.1f}")
        yellow_lost = yellow - a_yellow
        yellow_kept = yellow & a_yellow
        share = len(yellow_lost) / max(len(yellow), 1)
        checks.that(0.2 <= share <= 0.45, "after R: a third of the right face changes colour",
                    f"{len(yellow_lost)} of {len(yellow)} yellow px, {share:.2f}")
        if yellow_lost and yellow_kept:
            (lx, _), (kx, _) = mean_xy(yellow_lost), mean_xy(yellow_kept)
            checks.that(lx + 8 < kx, "after R: the changed column is the right face's left one",
                        f"mean x of the changed {lx:.1f}, of the remaining yellow {kx:.1f}")
        new_colours = {}
        for x, y in yellow_lost:
            c = after.at(x, y)
            new_colours[c] = new_colours.get(c, 0) + 1
        arrived = max(new_colours, key=new_colours.get) if new_colours else None
        checks.that(arrived in HIDDEN_FACES and new_colours[arrived] >= 0.8 * len(yellow_lost),
                    "after R: that column shows a face colour that was hidden",
                    f"{arrived}: {new_colours.get(arrived, 0)} of {len(yellow_lost)} px")

        # Shift+F1 is the accelerator of a command that pauses the view and then lets it run: a
        # turn that P has frozen goes on. Reaching the view as a key, it would stay frozen.
        mark = game.settle()
        game.key("p")
        game.key("r")
        game.settle()
        frozen = game.presents("QuivaneChild", mark)
        checks.that(len(frozen) == 1, "P, then R: the turn stops after its first paint",
                    f"{len(frozen)} presents")
        game.key("shift+F1")
        # The turn goes on once the help is open, which under the sanitizers takes longer than
        # the quiet time of a settle.
        helps = game.wait_for_help()
        game.settle()
        resumed = game.presents("QuivaneChild", mark)
        checks.that(len(resumed) == 6, "Shift+F1 is a command of the main window: the turn ends",
                    f"{len(resumed)} presents in all")
        checks.that(len(helps) == 1, "Shift+F1 opens the help window at its contents",
                    f"{len(helps)} windows")
        if helps:
            time.sleep(0.3)  # mapped and ready for input
            xdotool(game.env, "key", "--window", helps[0], "Escape", check=False)
            time.sleep(0.3)
            left = game.help_windows()
            checks.that(not left, "Esc closes the help window", f"{len(left)} left")

        # Function shares File's F: Alt+F opens File every time, and Esc, Esc go back.
        plain = Shot(game.env, os.path.join(work, "before_menu.png"), layout)
        for n in range(1, 4):
            game.key("alt+f")
            time.sleep(1.0 if slow else 0.3)
            menu = Shot(game.env, os.path.join(work, f"file_menu_{n}.png"), layout)
            kinds, _ = popup_rows(plain, menu, menu_h)
            checks.that(kinds == "IISIIIIISI", f"Alt+F number {n} opens the File menu",
                        f"items and separators {kinds!r}")
            for _ in range(2):
                xdotool(game.env, "key", "Escape")
                time.sleep(0.5 if slow else 0.2)

        # Alt+F opens the File menu; X, its Exit item's access key, chooses Exit.
        game.key("alt+f")
        time.sleep(1.0 if slow else 0.3)
        menu = Shot(game.env, os.path.join(work, "file_menu.png"), layout)
        # Open, Save | Reset, Shuffle, MShuffle, Auto, Demo | Exit; the first is highlighted.
        kinds, dark = popup_rows(plain, menu, menu_h)
        checks.that(kinds == "IISIIIIISI",
                    "Alt+F opens the File menu: 8 items and 2 separators in their order",
                    f"items and separators {kinds!r}")
        checks.that(len(dark) == 8 and all(dark[1:]), "no item of the File menu is greyed",
                    f"dark text {dark}")
        game.key("x")
        if game.answer_exit_question(checks, "File > Exit",
                                     os.path.join(work, "exit_question.png")):
            settings = read(game.ini)
            checks.that("[QUIVANE]" in settings and "pit=4" in settings.split(),
                        "Exit writes the settings file with the default pit=4",
                        pit_lines(settings))
            placement = [f"{k}={v}" for k, v in (("x", 0), ("y", 0), ("cx", 600), ("cy", 450))]
            checks.that(all(p in settings.split() for p in placement),
                        "the settings file keeps the default placement",
                        " ".join(p for p in settings.split() if p.split("=")[0] in PLACEMENT_KEYS))
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_pacing(binary, work, display, slow, checks):
    print("== phase 2: paint pacing at pit=0", flush=True)
    xd = XDisplay(display)
    try:
        qt_rate = xd.randr_rate()
    finally:
        xd.close()
    # What the game uses: Qt's rate, or 60 when the screen reports less than 20 (Xvfb's mode has
    # no timings, so Qt reads 0 there).
    rate = qt_rate if qt_rate is not None and qt_rate >= 20 else 60.0
    print(f"refresh rate: RandR/Qt reads {qt_rate}, the game paces at {rate} Hz", flush=True)
    frame_s = 1.0 / rate

    game = Game(binary, work, "pit0", display, slow)
    game.write_settings("[QUIVANE]\npit=0\n")
    try:
        game.start(checks)
        mark = len(game.lines())
        time.sleep(0.5)
        idle = game.lines()[mark:]
        checks.that(not idle, "the idle game paints nothing for 0.5 s", f"{len(idle)} log lines")

        mark = len(game.lines())
        game.key("e")
        game.settle()
        # Everything presented from the key press to the end of the animation is this one turn:
        # the idle game paints nothing, as just checked.
        turn = game.presents("QuivaneChild", mark)
        shown = game.presents("QuivaneChild", mark, kind="shown")
        # A present followed by another before Qt showed it: that picture never reached the screen.
        kinds = [r[0] for r in game.lines()[mark:] if r[1] == "QuivaneChild"]
        unseen = sum(1 for k, n in zip(kinds, kinds[1:] + ["present"]) if k == n == "present")
        parent = game.presents("QuivaneParent", mark)
        checks.that(len(turn) == 90, "one quarter turn at pit=0 is 90 cube-view paints",
                    f"{len(turn)} presents")
        # The main window shows its speed meter again after each paint of the cube view, and the
        # commit's notice redraws a move button and the sticker map: nothing else.
        checks.that(len(parent) <= len(turn) + 2,
                    "the turn redraws only the meter, a button and the sticker map",
                    f"{len(parent)} main-window presents")
        if len(turn) >= 2:
            span = (turn[-1] - turn[0]) / 1e9
            gaps = [(b - a) / 1e6 for a, b in zip(turn, turn[1:])]
            print(
                f"turn: {len(turn)} presents ({len(shown)} shown, {unseen} never shown) in"
                f" {span:.3f} s first to last,"
                f" mean interval {span * 1000 / (len(turn) - 1):.2f} ms,"
                f" median {statistics.median(gaps):.2f} ms,"
                f" min {min(gaps):.2f}, max {max(gaps):.2f}",
                flush=True,
            )
            low = 0.85 * 90 * frame_s
            checks.that(span >= low, "at most one paint per display frame",
                        f"{span:.3f} s >= {low:.3f} s")
            high = 2 * 90 * frame_s * (4 if slow else 1)
            checks.that(span <= high, "the turn does not fall far behind the display",
                        f"{span:.3f} s <= {high:.3f} s" + (" (sanitizer build)" if slow else ""))

        if game.close(checks):
            settings = read(game.ini)
            checks.that("pit=0" in settings.split(), "closing keeps pit=0 in the settings file",
                        pit_lines(settings))
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_end_from_outside(binary, work, display, slow, checks):
    print("== phase 3: SIGTERM, to the running game and during a message box", flush=True)
    game = Game(binary, work, "sigterm", display, slow)
    game.write_settings("[QUIVANE]\npit=2\n")
    try:
        game.start(checks)
        # With the help open and laid out, so that the sanitizer build's leak check covers
        # what the help window leaves at the end.
        game.key("shift+F1")
        helps = game.wait_for_help()
        checks.that(len(helps) == 1, "Shift+F1 opens the help before the SIGTERM")
        time.sleep(1.0 if slow else 0.2)
        if game.end_by_signal(checks, signal.SIGTERM, "to the running game"):
            settings = read(game.ini).split()
            checks.that("pit=2" in settings and "cx=600" in settings,
                        "SIGTERM: the settings file is written", pit_lines(" ".join(settings)))
    finally:
        game.stop()
        report_sanitizers(game, checks)

    # A folder where the settings file should be: the game will neither read nor write it, and
    # says so in a message box at start-up, before any window of its own.
    game = Game(binary, work, "sigterm-box", display, slow)
    os.makedirs(game.ini)
    try:
        game.launch()
        box = game.wait_for_start_up_box(30 if slow else 10)
        if box is None:
            print("skip: no start-up message box for a folder in the settings file's place",
                  flush=True)
        else:
            print(f"start-up message box: window {box}", flush=True)
            game.end_by_signal(checks, signal.SIGTERM, "while the start-up message box is open")
            shown = game.presents("QuivaneChild")
            checks.that(not shown, "after that SIGTERM no window of the game opens",
                        f"{len(shown)} cube-view presents")
            checks.that(os.path.isdir(game.ini), "the folder in the settings file's place stays")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_display_ends(binary, work, slow, checks):
    """The X server ends under the game (a logout often ends a program so): Qt exits at once,
    and the settings file still gets the window's last move."""
    xvfb, display = start_xvfb(work)
    game = Game(binary, work, "display-ends", display, slow)
    # Qt's exit() leaves every object of the run in place, so a leak check there means nothing;
    # the address checks stay.
    game.env["ASAN_OPTIONS"] = ":".join(
        o for o in (os.environ.get("ASAN_OPTIONS"), "detect_leaks=0") if o)
    game.write_settings("[QUIVANE]\npit=2\n")
    try:
        game.start(checks)
        xdotool(game.env, "windowmove", "--sync", str(game.window), "321", "123")
        moved = game.geometry(game.window)
        checks.require(moved is not None and moved[:2] == (321, 123), "the window moved",
                       str(moved))
        time.sleep(1.0 if slow else 0.3)  # for the game to hear of the move
        stop(xvfb)
        try:
            code = game.proc.wait(30 if slow else 10)
        except subprocess.TimeoutExpired:
            code = None
        checks.that(code is not None, "the game ends with its X server")
        settings = read(game.ini).split()
        checks.that("x=321" in settings and "y=123" in settings and "pit=2" in settings,
                    "the X server's end: the settings file has the window's move",
                    " ".join(line for line in settings if line[:2] in ("x=", "y=")))
    finally:
        game.stop()
        stop(xvfb)
        report_sanitizers(game, checks)


def phase_mouse(binary, work, display, slow, checks):
    print("== phase 4: a move button and a touch zone, clicked", flush=True)
    game = Game(binary, work, "mouse", display, slow)
    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "mouse_before.png")).menu_bar_height())

        def click(what, x, y, a, b, cell, colour):
            at = layout.centre(x, y, a, b)
            mark = game.settle()
            xdotool(game.env, "mousemove", str(at[0]), str(at[1]), "click", "1")
            game.settle()
            turned = game.presents("QuivaneChild", mark)
            shot = Shot(game.env, os.path.join(work, f"mouse_{what.split()[0]}.png"), layout)
            cell_at = layout.centre(*cell, 52, 42)
            checks.that(len(turned) == 6 and shot.at(*cell_at) == colour,
                        f"a click on {what} turns its layer, as the sticker map shows",
                        f"{len(turned)} cube-view paints, {shot.at(*cell_at)} at {cell_at}")

        # Move 0 brings the front's left column onto the top; then zone 5, the back layer,
        # brings the right face's column onto the top's back row.
        click("move button 0", 40, 360, 30, 24, (500, 140), WHITE)
        click("zone 5 of the cube", 185, 60, 24, 24, (510, 130), YELLOW)
    finally:
        game.stop()
        report_sanitizers(game, checks)


MENU_X = {"File": 20, "Function": 70, "Option": 130, "Help": 178}  # the titles' middles


def choose_from_menu(game, layout, menu, access_key):
    """Opens a menu with a click on its title and picks an item by its access key. The open
    popup has the keyboard once the game has the focus, which a dialog closed before may have
    taken away."""
    xdotool(game.env, "windowfocus", "--sync", str(game.window))
    xdotool(game.env, "mousemove", str(MENU_X[menu]), str(layout.menu_h // 2), "click", "1")
    time.sleep(1.0 if game.slow else 0.4)
    xdotool(game.env, "key", "--clearmodifiers", access_key)


STICKER_MAP_FACES = ((500, 160), (530, 160), (500, 190), (470, 160), (500, 130), (560, 160))


def sticker_map(shot, layout):
    """The colours the panel's sticker map shows: face by face, nine stickers each."""
    return [[shot.at(*layout.centre(x + 10 * (k % 3), y + 10 * (k // 3), 52, 42))
             for k in range(9)] for x, y in STICKER_MAP_FACES]


def phase_automatic_play(binary, work, display, slow, checks):
    print("== phase 5: Shuffle, Auto, Demo and Reset from the File menu", flush=True)
    game = Game(binary, work, "auto", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "auto_start.png")).menu_bar_height())

        def choose(access_key):
            choose_from_menu(game, layout, "File", access_key)

        game.settle()
        choose("h")
        game.settle()
        shuffled = Shot(game.env, os.path.join(work, "auto_shuffled.png"), layout)
        mixed = sum(len(set(face)) > 1 for face in sticker_map(shuffled, layout))
        checks.that(mixed >= 5, "File > Shuffle mixes the cube, as the sticker map shows",
                    f"{mixed} faces of several colours")

        mark = len(game.lines())
        choose("a")
        game.settle(quiet=1.0, limit=60.0)
        painted = len(game.presents("QuivaneChild", mark))
        solved = Shot(game.env, os.path.join(work, "auto_solved.png"), layout)
        faces = sticker_map(solved, layout)
        checks.that(all(len(set(face)) == 1 for face in faces) and len({f[0] for f in faces}) == 6,
                    "File > Auto solves it: every face of the sticker map in one colour",
                    f"{painted} cube-view paints")
        colours = {c for _, _, c in solved.view_pixels()}
        seen = sum(1 for c in (WHITE, YELLOW, RED) + tuple(HIDDEN_FACES) if c in colours)
        checks.that(seen >= 3, "the cube view shows the solved cube", f"{seen} face colours seen")

        mark = len(game.lines())
        choose("d")
        time.sleep(2.0)
        demo = Shot(game.env, os.path.join(work, "auto_demo.png"), layout)
        painted = len(game.presents("QuivaneChild", mark))
        meter_x, meter_y = layout.centre(510, 301, 6, 28)
        meter = [demo.at(x, meter_y) for x in range(meter_x - WINDOW_W // 12, meter_x)]
        checks.that(painted > 30 and (0, 0, 255) in meter,
                    "File > Demo plays its patterns and the meter shows its step",
                    f"{painted} cube-view paints in 2 s")
        choose("r")
        game.settle()
        reset = Shot(game.env, os.path.join(work, "auto_reset.png"), layout)
        faces = sticker_map(reset, layout)
        checks.that(faces[0] == [WHITE] * 9 and faces[4] == [RED] * 9 and faces[1] == [YELLOW] * 9,
                    "File > Reset stops the demonstration on the solved cube")
    finally:
        game.stop()
        report_sanitizers(game, checks)


FACE_COLOURS = [WHITE, YELLOW, (144, 0, 0), (18, 166, 18), RED, (44, 44, 200)]


def wait_for_window(game, title, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        found = game.visible_windows(title)
        if found:
            time.sleep(0.5)  # mapped and taking keys
            return found[0]
        time.sleep(0.05)
    return None


def phase_files(binary, work, display, slow, checks):
    print("== phase 6: the default function file, a pattern saved, a bad one opened", flush=True)
    game = Game(binary, work, "files", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    saved = os.path.join(work, "files", "mine")
    bad = os.path.join(work, "files", "bad.DAT")
    with open(bad, "wb") as f:  # an empty line where the sticker line should be
        f.write(b"[version]\r\n1.10\r\n[pat]\r\n\r\n" + b",".join([b"1" * 9] * 6) + b"\r\n")
    limit = 30 if game.slow else 10
    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "files_start.png")).menu_bar_height())
        checks.that(game.wait_for_box(1.0) is None, "the default function file loads silently")

        def choose(access_key):
            choose_from_menu(game, layout, "File", access_key)

        # Function button 10 holds the checkerboard: six half turns of the middle slices.
        game.settle()
        mark = len(game.lines())
        at = layout.centre(470 + 30 * 4, 400 + 20 * 1, 24, 32)
        xdotool(game.env, "mousemove", str(at[0]), str(at[1]), "click", "1")
        game.settle()
        played = len(game.presents("QuivaneChild", mark))
        board = sticker_map(Shot(game.env, os.path.join(work, "files_board.png"), layout), layout)
        checkered = all(f[0] == f[4] == f[8] and f[1] != f[4] for f in board)
        checks.that(played >= 18 and checkered,
                    "function button 10 of the default file plays the checkerboard",
                    f"{played} cube-view paints")

        choose("s")
        dialog = wait_for_window(game, "名前を付けて保存", limit)
        checks.require(dialog is not None, "File > Save opens the save dialog")
        Shot(game.env, os.path.join(work, "files_save_dialog.png"))
        xdotool(game.env, "windowfocus", "--sync", str(dialog))
        xdotool(game.env, "type", "--delay", "20", saved)
        xdotool(game.env, "key", "Return")
        deadline = time.monotonic() + limit
        while not os.path.exists(saved + ".DAT") and time.monotonic() < deadline:
            time.sleep(0.05)
        expected = b"[version]\r\n1.10\r\n[pat]\r\n" + b",".join(
            bytes(ord("1") + FACE_COLOURS.index(c) for c in face) for face in board) + b"\r\n"
        written = open(saved + ".DAT", "rb").read() if os.path.exists(saved + ".DAT") else b""
        checks.that(written == expected,
                    "the saved pattern holds the sticker map's cube, byte for byte",
                    f"{len(written)} bytes")

        choose("o")
        dialog = wait_for_window(game, "ファイルを開く", limit)
        checks.require(dialog is not None, "File > Open opens the open dialog")
        xdotool(game.env, "windowfocus", "--sync", str(dialog))
        xdotool(game.env, "type", "--delay", "20", bad)
        xdotool(game.env, "key", "Return")
        box = game.wait_for_box(limit)
        checks.that(box is not None, "a bad pattern file is refused with a message")
        if box is not None:
            time.sleep(0.3)
            refused = Shot(game.env, os.path.join(work, "files_refused.png"), layout)
            xdotool(game.env, "windowfocus", "--sync", str(box))
            xdotool(game.env, "key", "Return")
            checks.that(sticker_map(refused, layout) == board, "and the cube stays as it was")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_dialogs(binary, work, display, slow, checks):
    print("== phase 7: the four dialogs from their menus; a colour changed on the cube", flush=True)
    game = Game(binary, work, "dialogs", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    limit = 30 if game.slow else 10
    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "dialogs_start.png")).menu_bar_height())

        def choose(menu, access_key):
            choose_from_menu(game, layout, menu, access_key)

        def open_dialog(menu, access_key, caption, shot):
            game.settle()
            choose(menu, access_key)
            dialog = wait_for_window(game, caption, limit)
            if dialog is None:
                Shot(game.env, os.path.join(work, "no_" + shot))
            checks.that(dialog is not None, f"{menu} > {caption!r} opens with its caption")
            if dialog is not None:
                Shot(game.env, os.path.join(work, shot))
            return dialog

        def click_in(dialog, units, x, y):
            """A click at dialog-unit point (x, y) of the dialog's client area."""
            gx, gy, _, _ = game.geometry(dialog)
            xdotool(game.env, "mousemove", str(gx + x * units[0] // 4),
                    str(gy + y * units[1] // 8), "click", "1")
            time.sleep(0.2)

        def dialog_units(dialog, cx, cy):
            _, _, w, h = game.geometry(dialog)
            return round(w * 4 / cx), round(h * 8 / cy)

        def close_with(dialog, what, size, button):
            """Closes the dialog with a click on its button at dialog-unit point `button`; a
            click does not depend on which window the keyboard goes to."""
            click_in(dialog, dialog_units(dialog, *size), *button)
            deadline = time.monotonic() + limit
            while dialog in game.visible_windows(".*") and time.monotonic() < deadline:
                time.sleep(0.05)
            checks.that(dialog not in game.visible_windows(".*"), f"its button closes {what}")

        # The colour dialog: face 1's swatch, two clicks in the blue bar's trough (+10 each), OK.
        dialog = open_dialog("Option", "c", "Quivane Option Color Custmize", "dialog_colour.png")
        if dialog is not None:
            units = dialog_units(dialog, 217, 119)
            click_in(dialog, units, 88, 34)
            click_in(dialog, units, 110, 102)
            click_in(dialog, units, 110, 102)
            Shot(game.env, os.path.join(work, "dialog_colour_edited.png"))
            click_in(dialog, units, 188, 79)
            game.settle()
            after = Shot(game.env, os.path.join(work, "dialog_colour_applied.png"), layout)
            new = (232, 232, 20)
            face1 = sticker_map(after, layout)[1]
            checks.that(face1 == [new] * 9 and new in {c for _, _, c in after.view_pixels()},
                        "a colour changed in the colour dialog shows on the cube and the map",
                        f"face 1 of the map {face1[0]}")

        dialog = open_dialog("File", "m", "Quivane Manual Shuffle", "dialog_stickers.png")
        if dialog is not None:
            close_with(dialog, "the sticker editor", (261, 153), (230, 135))  # Cancel
        dialog = open_dialog("Option", "v", "Quivane Option View", "dialog_view.png")
        if dialog is not None:
            close_with(dialog, "the view options", (201, 112), (100, 97))  # OK
        dialog = open_dialog("Help", "a", "About Quivane", "dialog_about.png")
        if dialog is not None:
            close_with(dialog, "About", (182, 84), (91, 71))  # OK

        # The view options by keys alone: Alt+O, V opens it, Tab reaches the checked "30",
        # Right goes round to "1", Enter closes it with OK; the settings then hold pit=0.
        game.settle()
        game.key("alt+o")
        time.sleep(1.0 if slow else 0.4)
        xdotool(game.env, "key", "v")
        dialog = wait_for_window(game, "Quivane Option View", limit)
        checks.that(dialog is not None, "Alt+O, V opens the view options")
        if dialog is not None:
            xdotool(game.env, "windowfocus", "--sync", str(dialog))
            for key in ("Tab", "Right"):
                xdotool(game.env, "key", key)
                time.sleep(0.2)
            Shot(game.env, os.path.join(work, "dialog_view_keys.png"))
            xdotool(game.env, "key", "Return")
            deadline = time.monotonic() + limit
            while dialog in game.visible_windows(".*") and time.monotonic() < deadline:
                time.sleep(0.05)
            checks.that(dialog not in game.visible_windows(".*"), "Enter closes the view options")
            if game.end_by_signal(checks, signal.SIGTERM, "after the view options"):
                settings = read(game.ini)
                checks.that("pit=0" in settings.split(), "the arrow key chose a turn of 1 degree",
                            pit_lines(settings))
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_sticker_check(binary, work, display, slow, checks):
    print("== phase 7b: the sticker editor's check crosses out a twisted corner, Fix mends it",
          flush=True)
    game = Game(binary, work, "stickers", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    limit = 30 if slow else 10
    face_origins = ((58, 58), (100, 58), (58, 100), (16, 58), (58, 16), (142, 58))
    white, black = (255, 255, 255), (0, 0, 0)

    def sticker(face, index):
        """The dialog-unit centre of a sticker of the net."""
        x, y = face_origins[face]
        return x + 14 * (index % 3) + 6, y + 14 * (index // 3) + 6

    def popups():
        """The game's menus and tips on screen: Qt names their windows after the program."""
        found = xdotool(game.env, "search", "--onlyvisible", "--name", "", check=False).split()
        return [int(w) for w in found
                if xdotool(game.env, "getwindowname", w, check=False).rstrip("\n") == "quivane"]

    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "stickers_start.png")).menu_bar_height())
        choose_from_menu(game, layout, "File", "m")
        dialog = wait_for_window(game, "Quivane Manual Shuffle", limit)
        checks.require(dialog is not None, "File > MShuffle opens the sticker editor")
        gx, gy, w, h = game.geometry(dialog)
        ux, uy = w * 4 / 261, h * 8 / 153

        def screen(point):
            return gx + round(point[0] * ux / 4), gy + round(point[1] * uy / 8)

        def click(point, button="1"):
            x, y = screen(point)
            xdotool(game.env, "mousemove", str(x), str(y), "click", button)
            time.sleep(0.3 if slow else 0.15)

        def crossed(shot, face, index):
            """Both white and black inside the sticker's frame: its cross."""
            cx, cy = screen(sticker(face, index))
            half = round(4 * ux / 4)
            seen = {shot.at(x, y) for x in range(cx - half, cx + half + 1)
                    for y in range(cy - half, cy + half + 1)}
            return white in seen and black in seen

        def menu_item(downs):
            """A right click on sticker 0:0, then the item `downs` down in its menu."""
            before = set(popups())
            click(sticker(0, 0), "3")
            deadline = time.monotonic() + limit
            while not set(popups()) - before and time.monotonic() < deadline:
                time.sleep(0.05)
            opened = set(popups()) - before
            checks.that(bool(opened), "a right click in the net opens a menu")
            Shot(game.env, os.path.join(work, f"stickers_menu_{downs}.png"))
            xdotool(game.env, "key", *(["Down"] * downs), "Return")
            time.sleep(0.5 if slow else 0.25)

        # Corner 0:2, 1:0, 4:8 twisted: each sticker painted with the next one's colour.
        for colour, face, index in ((1, 0, 2), (4, 1, 0), (0, 4, 8)):
            click((211, 16 + 15 * colour))
            click(sticker(face, index))
        plain = Shot(game.env, os.path.join(work, "stickers_twisted.png"))
        checks.that(not crossed(plain, 4, 8), "no cross before the check is chosen")
        menu_item(1)  # 何がおかしい?
        x, y = screen((180, 130))  # off the net, where no tip covers it
        xdotool(game.env, "mousemove", str(x), str(y))
        time.sleep(0.3)
        marked = Shot(game.env, os.path.join(work, "stickers_check.png"))
        checks.that(all(crossed(marked, f, k) for f, k in ((0, 2), (1, 0), (4, 8)))
                    and not crossed(marked, 3, 0) and not crossed(marked, 0, 0),
                    "the check crosses out the twisted corner's three stickers, and only those")
        x, y = screen(sticker(4, 8))
        xdotool(game.env, "mousemove", str(x), str(y))
        before = set(popups())
        deadline = time.monotonic() + limit
        while not set(popups()) - before and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.3)
        Shot(game.env, os.path.join(work, "stickers_tip.png"))
        checks.that(bool(set(popups()) - before), "a crossed sticker shows a tip")
        menu_item(2)  # 直す
        mended = Shot(game.env, os.path.join(work, "stickers_mended.png"))
        checks.that(not any(crossed(mended, f, k) for f, k in ((0, 2), (1, 0), (4, 8))),
                    "Fix leaves nothing to cross out")
        click((230, 116))  # OK
        deadline = time.monotonic() + limit
        while dialog in game.visible_windows(".*") and time.monotonic() < deadline:
            time.sleep(0.05)
        checks.that(dialog not in game.visible_windows(".*"), "OK closes the sticker editor")
        game.settle()
        after = Shot(game.env, os.path.join(work, "stickers_applied.png"), layout)
        faces = sticker_map(after, layout)
        checks.that(all(len(set(face)) == 1 for face in faces)
                    and len({face[0] for face in faces}) == 6,
                    "the mended grid, the solved cube, is on the sticker map", f"{faces}")
        if game.end_by_signal(checks, signal.SIGTERM, "after the sticker editor"):
            settings = read(game.ini)
            checks.that("checkgrid=1" in settings.split(), "the check's choice is kept",
                        settings)
    finally:
        game.stop()
        report_sanitizers(game, checks)


CONTENTS_EN, CONTENTS_JA = "Quivane Help: Contents", "Quivane ヘルプ 目次"


def phase_english(binary, work, display, slow, checks):
    print("== phase 8: English chosen in the context menu, kept, and back at the next start",
          flush=True)
    game = Game(binary, work, "english", display, slow)
    # The locale names English, which the game does not read: it starts in Japanese.
    game.locale = {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}
    game.write_settings("[QUIVANE]\npit=5\n")
    limit = 30 if slow else 10

    def popups():
        """The game's popup menus on screen: Qt names their windows after the program."""
        return titled("quivane")

    def context_menu(how, open_it, near):
        """Opens the context menu with `open_it` and expects its popup with its corner at
        `near`; returns the popup's window, still open."""
        game.settle()
        open_it()
        deadline = time.monotonic() + limit
        while not popups() and time.monotonic() < deadline:
            time.sleep(0.05)
        found = popups()
        where = game.geometry(found[0]) if found else None
        checks.that(where is not None and abs(where[0] - near[0]) <= 2
                    and abs(where[1] - near[1]) <= 2,
                    f"{how} opens the context menu at {near}", f"popup at {where}")
        return found[0] if found else None

    def close_context_menu(popup):
        xdotool(game.env, "key", "Escape")
        deadline = time.monotonic() + limit
        while popup in popups() and time.monotonic() < deadline:
            time.sleep(0.05)

    def titled(title):
        """The visible windows whose UTF-8 name is `title`. Under a locale the system lacks, Qt
        gives a Japanese title's old-style name in Latin-1, which a search by name misreads."""
        found = xdotool(game.env, "search", "--onlyvisible", "--name", "", check=False).split()
        return [int(w) for w in found
                if xdotool(game.env, "getwindowname", w, check=False).rstrip("\n") == title]

    def help_titled(title):
        deadline = time.monotonic() + limit
        while not titled(title) and time.monotonic() < deadline:
            time.sleep(0.05)
        return titled(title)

    def close_help(window):
        time.sleep(0.3)  # mapped and ready for input
        xdotool(game.env, "windowfocus", "--sync", str(window))
        xdotool(game.env, "key", "Escape")
        deadline = time.monotonic() + limit
        while window in game.visible_windows(".*") and time.monotonic() < deadline:
            time.sleep(0.05)
        return window not in game.visible_windows(".*")

    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "english_start.png")).menu_bar_height())
        # Help's first item is "目次(&I)" in Japanese and "&Contents" in English: its access key
        # tells which menu bar is shown.
        choose_from_menu(game, layout, "Help", "i")
        helps = help_titled(CONTENTS_JA)
        checks.require(len(helps) == 1, "no language key, LANG English: Japanese menus and help")

        # A right click on the cube, with the Japanese help open; the popup's last two items are
        # English and 日本語, and Up with nothing chosen goes to the last.
        at = (layout.view_w // 3, layout.view_top + layout.view_h // 3)
        popup = context_menu("a right click", lambda: xdotool(
            game.env, "mousemove", str(at[0]), str(at[1]), "click", "3"), at)
        if popup is not None:
            Shot(game.env, os.path.join(work, "english_context_menu.png"))
            xdotool(game.env, "key", "Up", "Up", "Return")
        switched = help_titled(CONTENTS_EN)
        checks.that(switched == helps, "choosing English turns the open help window English",
                    f"English help windows {switched}, the Japanese one {helps}")
        checks.require(close_help(helps[0]), "Esc closes the help window")
        choose_from_menu(game, layout, "Help", "c")
        helps = help_titled(CONTENTS_EN)
        checks.that(len(helps) == 1, "and the menu bar is English at once: Help > Contents")
        if helps:
            close_help(helps[0])

        centre = (layout.view_w // 2, layout.view_top + layout.view_h // 2)
        for how, key in (("the Menu key", "Menu"), ("Shift+F10", "shift+F10")):
            popup = context_menu(how, lambda: game.key(key), centre)
            if popup is not None:
                close_context_menu(popup)

        choose_from_menu(game, layout, "File", "x")
        if game.answer_exit_question(checks, "File > Exit in English",
                                     os.path.join(work, "english_exit_question.png")):
            settings = read(game.ini).split()
            checks.that("language=en" in settings, "the settings file keeps language=en",
                        " ".join(k for k in settings if k.startswith("language")) or "no key")
    finally:
        game.stop()
        report_sanitizers(game, checks)

    # The same settings file: the game comes back in English, whatever the locale says.
    os.remove(game.log)
    game.window = None
    game.locale = {"LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8"}
    try:
        game.start(checks)
        choose_from_menu(game, layout, "Help", "c")
        helps = help_titled(CONTENTS_EN)
        checks.that(len(helps) == 1, "language=en: English menus and help at the next start")
        if helps:
            close_help(helps[0])
        choose_from_menu(game, layout, "Option", "c")
        dialog = wait_for_window(game, "Quivane Option Color Customize", limit)
        checks.that(dialog is not None, "language=en: the colour dialog's caption in English")
        if dialog is not None:
            Shot(game.env, os.path.join(work, "english_colour.png"))
            # Its Cancel button, at (188, 100) of its 217 x 119 dialog units.
            x, y, w, h = game.geometry(dialog)
            xdotool(game.env, "mousemove", str(x + 188 * w // 217), str(y + 100 * h // 119),
                    "click", "1")
            deadline = time.monotonic() + limit
            while dialog in game.visible_windows(".*") and time.monotonic() < deadline:
                time.sleep(0.05)
        choose_from_menu(game, layout, "File", "o")
        dialog = wait_for_window(game, "Open File", limit)
        checks.that(dialog is not None, "language=en: the open dialog's title in English")
        if dialog is None:
            Shot(game.env, os.path.join(work, "english_no_open_dialog.png"))
        else:
            Shot(game.env, os.path.join(work, "english_open_dialog.png"))
            xdotool(game.env, "windowfocus", "--sync", str(dialog))
            xdotool(game.env, "key", "Escape")
        game.end_by_signal(checks, signal.SIGTERM, "to the English game")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_no_display(binary, work, checks):
    print("== phase 0: no display", flush=True)
    home = os.path.join(work, "no-display")
    config = os.path.join(home, "config")
    os.makedirs(home)
    env = {
        k: v
        for k, v in os.environ.items()
        if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")
    }
    env.update(HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=home)
    nowhere = next(
        f":{n}"
        for n in range(140, 200)
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}")
    )
    runs = (
        ("DISPLAY unset", {}, "DISPLAY is not set"),
        (f"DISPLAY={nowhere}, served by nobody", {"DISPLAY": nowhere, "QT_QPA_PLATFORM": "xcb"},
         f"cannot reach DISPLAY={nowhere}"),
    )
    for what, extra, reason in runs:
        result = subprocess.run(
            [binary], env={**env, **extra}, capture_output=True, text=True, timeout=30
        )
        expected = f"quivane: no display to open the window on ({reason})"
        checks.that(result.returncode == 1, f"{what}: exit status 1", f"status {result.returncode}")
        checks.that(result.stderr.splitlines() == [expected], f"{what}: that one line on stderr",
                    repr(result.stderr[-600:]))
    checks.that(not os.path.exists(config), "without a display nothing is written")


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return ""


def pit_lines(settings):
    return " ".join(line for line in settings.split() if line.startswith("pit=")) or "no pit line"


def report_sanitizers(game, checks):
    text = game.tail_stderr()
    markers = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")
    found = any(m in text for m in markers)
    checks.that(not found, "no sanitizer report from the game")
    if found or game.proc is None or game.proc.returncode not in (0, -signal.SIGTERM):
        print("---- game output ----\n" + text + "\n---------------------", flush=True)


def open_pattern(game, layout, path, checks):
    """File > Open of the state file at `path`, through the real dialog."""
    limit = 30 if game.slow else 10
    choose_from_menu(game, layout, "File", "o")
    dialog = wait_for_window(game, "ファイルを開く", limit)
    checks.require(dialog is not None, "File > Open opens the open dialog")
    xdotool(game.env, "windowfocus", "--sync", str(dialog))
    xdotool(game.env, "type", "--delay", "20", path)
    xdotool(game.env, "key", "Return")
    # The sanitizer build takes the typed keys in slowly: the dialog goes when it has them.
    deadline = time.monotonic() + limit
    while dialog in game.visible_windows(".*") and time.monotonic() < deadline:
        time.sleep(0.05)
    checks.require(dialog not in game.visible_windows(".*"), "the open dialog takes the name")
    game.settle()


def save_and_reopen(game, layout, path, checks):
    """File > Save of the cube as it is to `path`, Ctrl+Z, and File > Open of the file saved."""
    limit = 30 if game.slow else 10
    choose_from_menu(game, layout, "File", "s")
    dialog = wait_for_window(game, "名前を付けて保存", limit)
    checks.require(dialog is not None, "File > Save opens the save dialog")
    xdotool(game.env, "windowfocus", "--sync", str(dialog))
    xdotool(game.env, "type", "--delay", "20", path)
    xdotool(game.env, "key", "Return")
    deadline = time.monotonic() + limit
    while not os.path.exists(path + ".DAT") and time.monotonic() < deadline:
        time.sleep(0.05)
    checks.require(os.path.exists(path + ".DAT"), "the scramble is saved")
    game.key("ctrl+z")
    game.settle()
    open_pattern(game, layout, path + ".DAT", checks)


def phase_undo_and_banner(binary, work, display, slow, checks):
    print("== phase 9: Ctrl+Z and the context menu's Undo take a turn back; the solved banner",
          flush=True)
    game = Game(binary, work, "undo", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\nbanner=1\n")
    scramble = os.path.join(work, "undo", "one_turn")
    try:
        game.start(checks)
        start = Shot(game.env, os.path.join(work, "undo_start.png"))
        layout = Layout(start.menu_bar_height())

        def shot(name):
            game.settle()
            return Shot(game.env, os.path.join(work, f"undo_{name}.png"), layout)

        # A body turned and turned back is drawn a pixel apart here and there, so the cube as
        # before is the one the opposite key shows, and the sticker map the start's.
        game.key("r")
        game.settle()  # a key while a turn moves is dropped
        game.key("f")
        by_keys = shot("by_keys")
        checks.require(sticker_map(by_keys, layout) == sticker_map(start, layout),
                       "R and then F bring back the solved cube")
        back = list(by_keys.view_pixels())

        def as_before(name, what):
            undone = shot(name)
            differing = sum(1 for a, b in zip(back, undone.view_pixels()) if a != b)
            checks.that(differing == 0 and sticker_map(undone, layout) == sticker_map(start, layout),
                        what, f"{differing} pixels of the cube view differ from R, F")

        game.key("r")
        turned = shot("turned")
        checks.require(list(turned.view_pixels()) != back, "the R key turns the front face")
        game.key("ctrl+z")
        as_before("ctrl_z", "Ctrl+Z shows the cube as before the turn")
        game.key("r")
        game.settle()
        at = (layout.view_w // 4, layout.view_top + layout.view_h // 4)
        xdotool(game.env, "mousemove", str(at[0]), str(at[1]), "click", "3")
        time.sleep(1.0 if game.slow else 0.4)
        Shot(game.env, os.path.join(work, "undo_context_menu.png"))
        xdotool(game.env, "key", "--clearmodifiers", "u")
        as_before("menu_undo", "the context menu's Undo does the same")

        # A scramble one turn from solved, saved by the game itself and opened again.
        game.key("r")
        game.settle()
        save_and_reopen(game, layout, scramble, checks)

        # The banner lies centred a little below the top of the view: white where the starfield
        # was dark.
        def banner_white(picture):
            top = layout.view_top + 24
            return sum(1 for y in range(top, top + 30)
                       for x in range(layout.view_w // 2 - 25, layout.view_w // 2 + 25)
                       if picture.at(x, y) == (255, 255, 255))

        loaded = shot("loaded")
        checks.that(list(loaded.view_pixels()) == list(turned.view_pixels()),
                    "File > Open shows the scramble one turn from solved")
        game.key("f")
        solved = shot("solved")
        checks.that(banner_white(solved) > 600 and banner_white(loaded) < 100,
                    "with banner=1 the banner appears when the scramble is solved by keys",
                    f"{banner_white(loaded)} white pixels before, {banner_white(solved)} after")
        game.key("r")
        checks.that(banner_white(shot("next_turn")) < 100, "the next turn takes the banner away")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_clock(binary, work, display, slow, checks):
    print("== phase 10: the solve clock runs from the first turn and stops at the solve", flush=True)
    game = Game(binary, work, "clock", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\nclock=1\n")
    scramble = os.path.join(work, "undo", "one_turn.DAT")  # saved by phase 9: R from solved
    checks.require(os.path.exists(scramble), "phase 9 left its scramble")
    clock = "QuivaneClock"
    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "clock_start.png")).menu_bar_height())
        open_pattern(game, layout, scramble, checks)

        def shot(name):
            return Shot(game.env, os.path.join(work, f"clock_{name}.png"), layout)

        # The clock's corner: white where the starfield is dark.
        def corner(picture):
            right, bottom = layout.view_w, layout.view_top + layout.view_h
            return [picture.at(x, y) for y in range(bottom - 30, bottom)
                    for x in range(right - 80, right)]

        def white(picture):
            return sum(1 for c in corner(picture) if c == (255, 255, 255))

        loaded = shot("loaded")
        checks.that(white(loaded) < 100, "no clock before the first turn",
                    f"{white(loaded)} white pixels")
        game.key("r")  # two turns from solved now
        game.settle(ignore=(clock,))
        view_paints = len(game.presents("QuivaneChild"))
        ticks, since = len(game.presents(clock)), time.monotonic()
        first = shot("running")
        time.sleep(2.0)
        second = shot("running_later")
        ticked, elapsed = len(game.presents(clock)) - ticks, time.monotonic() - since
        checks.that(white(first) > 600, "the first turn shows the clock in the bottom right corner",
                    f"{white(first)} white pixels")
        checks.that(corner(first) != corner(second), "the clock runs")
        checks.that(0 < ticked <= 10 * elapsed + 1, "the clock paints at most ten times a second",
                    f"{ticked} paints in {elapsed:.2f} s")
        checks.that(len(game.presents("QuivaneChild")) == view_paints,
                    "the cube view paints nothing while the clock runs")
        game.key("f")
        game.settle(ignore=(clock,))
        game.key("f")
        game.settle()  # the stopped clock paints no more
        stopped = shot("stopped")
        ticks = len(game.presents(clock))
        time.sleep(1.0)
        later = shot("stopped_later")
        checks.that(white(stopped) > 600 and corner(stopped) == corner(later)
                    and len(game.presents(clock)) == ticks,
                    "solved, the clock stops and shows the solve's time",
                    f"{len(game.presents(clock)) - ticks} paints in 1 s after the solve")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_hint(binary, work, display, slow, checks):
    print("== phase 11: Ctrl+H names the turn that solves a scramble, Ctrl+H again makes it",
          flush=True)
    game = Game(binary, work, "hint", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    scramble = os.path.join(work, "hint", "one_turn")
    try:
        game.start(checks)
        start = Shot(game.env, os.path.join(work, "hint_start.png"))
        layout = Layout(start.menu_bar_height())

        def shot(name):
            game.settle()
            return Shot(game.env, os.path.join(work, f"hint_{name}.png"), layout)

        # The note lies centred at the bottom of the view: white where the starfield was dark.
        def note_white(picture):
            bottom = layout.view_top + layout.view_h
            return sum(1 for y in range(bottom - 40, bottom)
                       for x in range(layout.view_w // 2 - 30, layout.view_w // 2 + 30)
                       if picture.at(x, y) == (255, 255, 255))

        game.key("r")
        game.settle()
        save_and_reopen(game, layout, scramble, checks)
        loaded = shot("loaded")
        checks.require(sticker_map(loaded, layout) != sticker_map(start, layout),
                       "File > Open shows the scramble")
        game.key("ctrl+h")
        hinted = shot("shown")
        checks.that(note_white(hinted) > 600 and note_white(loaded) < 100,
                    "Ctrl+H shows the hint's note below the cube",
                    f"{note_white(loaded)} white pixels before, {note_white(hinted)} after")
        checks.that(sticker_map(hinted, layout) == sticker_map(loaded, layout),
                    "the hint turns nothing")
        game.key("ctrl+h")
        made = shot("made")
        checks.that(sticker_map(made, layout) == sticker_map(start, layout),
                    "Ctrl+H again makes the hinted turn, which solves the scramble")
        checks.that(note_white(made) < 100, "the turn takes the note away",
                    f"{note_white(made)} white pixels")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_fewest_moves(binary, work, display, slow, checks):
    print("== phase 12: Ctrl+F solves a loaded scramble in fewest moves, its length shown",
          flush=True)
    game = Game(binary, work, "fewest", display, slow)
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    # The checkerboard of six half turns of the faces: every face's edges in the opposite colour.
    scramble = os.path.join(work, "fewest", "board.DAT")
    opposite = {0: 5, 5: 0, 1: 3, 3: 1, 2: 4, 4: 2}
    faces = [bytes(ord("1") + (f if k % 2 == 0 else opposite[f]) for k in range(9))
             for f in range(6)]
    with open(scramble, "wb") as out:
        out.write(b"[version]\r\n1.10\r\n[pat]\r\n" + b",".join(faces) + b"\r\n")
    limit = 30 if game.slow else 10
    try:
        game.start(checks)
        layout = Layout(Shot(game.env, os.path.join(work, "fewest_start.png")).menu_bar_height())
        game.settle()
        choose_from_menu(game, layout, "File", "o")
        dialog = wait_for_window(game, "ファイルを開く", limit)
        checks.require(dialog is not None, "File > Open opens the open dialog")
        xdotool(game.env, "windowfocus", "--sync", str(dialog))
        xdotool(game.env, "type", "--delay", "20", scramble)
        xdotool(game.env, "key", "Return")
        deadline = time.monotonic() + limit
        while dialog in game.visible_windows(".*") and time.monotonic() < deadline:
            time.sleep(0.05)
        game.settle()
        loaded = Shot(game.env, os.path.join(work, "fewest_loaded.png"), layout)
        board = sticker_map(loaded, layout)
        checks.require(all(f[0] == f[4] != f[1] for f in board), "the checkerboard is loaded")

        # The length stands in the view's bottom-left corner, black on white, while it plays.
        def corner_black(picture):
            bottom = layout.view_top + layout.view_h
            return sum(1 for y in range(bottom - 20, bottom) for x in range(0, 100)
                       if picture.at(x, y) == (0, 0, 0))

        game.key("ctrl+f")
        time.sleep(0.6 if game.slow else 0.3)
        playing = Shot(game.env, os.path.join(work, "fewest_playing.png"), layout)
        game.settle(quiet=1.0, limit=60.0)
        solved = Shot(game.env, os.path.join(work, "fewest_solved.png"), layout)
        faces = sticker_map(solved, layout)
        checks.that(all(len(set(face)) == 1 for face in faces) and len({f[0] for f in faces}) == 6,
                    "Ctrl+F solves it: every face of the sticker map in one colour")
        checks.that(corner_black(playing) > 20 and corner_black(solved) < corner_black(playing),
                    "the solution's length shows while it plays and goes at the end",
                    f"{corner_black(playing)} black pixels in the corner while playing, "
                    f"{corner_black(solved)} after")
        checks.that(game.wait_for_box(0.5) is None, "no box comes")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def phase_statistics(binary, work, display, slow, checks):
    print("== phase 13: a scramble solved by keys, Ctrl+T shows it in the statistics window's "
          "table and plot, and its Replay plays it again", flush=True)
    game = Game(binary, work, "statistics", display, slow)
    data = os.path.join(work, "statistics", "data")
    game.env["XDG_DATA_HOME"] = data
    database = os.path.join(data, "Quivane", "solves.sqlite")
    game.write_settings("[QUIVANE]\npit=5\ndialog=0\n")
    scramble = os.path.join(work, "statistics", "one_turn")
    limit = 30 if game.slow else 10
    try:
        game.start(checks)
        start = Shot(game.env, os.path.join(work, "statistics_start.png"))
        layout = Layout(start.menu_bar_height())
        solved_map = sticker_map(start, layout)

        # A scramble one turn from solved, saved by the game and opened again: a solve starts.
        game.key("r")
        game.settle()
        save_and_reopen(game, layout, scramble, checks)
        mark = len(game.lines())
        game.key("f")
        game.settle()
        turn_paints = len(game.presents("QuivaneChild", mark))
        checks.require(sticker_map(Shot(game.env, os.path.join(work, "statistics_solved.png"),
                                        layout), layout) == solved_map,
                       "the F key solves the scramble")
        deadline = time.monotonic() + limit
        while not os.path.exists(database) and time.monotonic() < deadline:
            time.sleep(0.05)
        rows = []
        if os.path.exists(database):
            with sqlite3.connect(database) as db:
                rows = db.execute("SELECT time_ms, length(turns), assisted, abandoned"
                                  " FROM solves").fetchall()
        checks.require(len(rows) == 1 and rows[0][1:] == (1, 0, 0),
                       "the solve is recorded: one turn, neither assisted nor abandoned",
                       str(rows))

        mark = len(game.lines())
        game.key("ctrl+t")
        window = wait_for_window(game, "成績", limit)
        checks.require(window is not None, "Ctrl+T opens the window titled 成績")
        deadline = time.monotonic() + limit
        while not game.presents("statistics", mark, kind="shown") and time.monotonic() < deadline:
            time.sleep(0.05)
        checks.that(bool(game.presents("statistics", mark, kind="shown")),
                    "the paint log has the statistics window's first picture")
        time.sleep(0.5)
        shown = Shot(game.env, os.path.join(work, "statistics_window.png"))
        x, y, w, h = game.geometry(window)
        checks.that(x + w <= SCREEN_W and y + h <= SCREEN_H and w >= 600,
                    "the window fits the screen, its table, figures and plot side by side",
                    f"{w} x {h} at {x}, {y}")
        # The table's first row holds the solve's time (dark text on white), the second nothing;
        # the plot its one point in the time series' blue.
        def dark(x0, y0, x1, y1):
            return sum(1 for yy in range(y0, y1) for xx in range(x0, x1)
                       if max(shown.at(xx, yy)) < 100)
        first_row = dark(x + 12, y + 30, x + 300, y + 46)
        second_row = dark(x + 12, y + 50, x + 300, y + 66)
        blue = sum(1 for yy in range(y + 380, y + 560) for xx in range(x + 60, x + w - 20)
                   if shown.at(xx, yy) == (32, 159, 223))
        checks.that(first_row > 40 and second_row == 0, "the table shows one solve",
                    f"{first_row} and {second_row} dark pixels in its first two rows")
        checks.that(blue > 10, "the plot shows its point", f"{blue} pixels of the time's blue")

        # Replay: the solve's row chosen, then the button; the cube view plays the turn.
        xdotool(game.env, "mousemove", str(x + 60), str(y + 38), "click", "1")
        time.sleep(0.3)
        mark = len(game.lines())
        xdotool(game.env, "mousemove", str(x + 137), str(y + 617), "click", "1")
        time.sleep(0.5)
        game.settle()
        Shot(game.env, os.path.join(work, "statistics_replayed.png"))
        played = len(game.presents("QuivaneChild", mark))
        # The window lies over the game here: Esc closes it, and the panel shows again.
        xdotool(game.env, "windowfocus", "--sync", str(window))
        xdotool(game.env, "key", "Escape")
        deadline = time.monotonic() + limit
        while window in game.visible_windows(".*") and time.monotonic() < deadline:
            time.sleep(0.05)
        game.settle()
        after = sticker_map(Shot(game.env, os.path.join(work, "statistics_after.png"), layout),
                            layout)
        checks.that(played >= turn_paints,
                    "Replay plays the solve's turn in the cube view",
                    f"{played} cube-view paints, {turn_paints} for the turn by key")
        checks.that(after == solved_map, "and ends at the solve's end: the solved cube")
        with sqlite3.connect(database) as db:
            kept = db.execute("SELECT count(*) FROM solves").fetchone()[0]
        checks.that(kept == 1, "the replay is recorded as no solve", f"{kept} solves")
    finally:
        game.stop()
        report_sanitizers(game, checks)


def main():
    args = [a for a in sys.argv[1:] if a != "--keep"]
    keep = "--keep" in sys.argv[1:]
    if len(args) != 1:
        print(__doc__)
        return 2
    binary = os.path.abspath(args[0])
    slow = sanitized(binary)
    checks = Checks()
    work = tempfile.mkdtemp(prefix="quivane-e2e-")
    xvfb = None
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))  # the finally below still cleans up

    # The sanitizer build runs every phase two to three times slower.
    allowed = 450 if slow else 240

    def overdue(*_):
        raise Failed(f"the whole test took over {allowed} s")

    signal.signal(signal.SIGALRM, overdue)
    signal.alarm(allowed)
    try:
        phase_no_display(binary, work, checks)
        xvfb, display = start_xvfb(work)
        print(f"Xvfb on {display}, work in {work}" + (", sanitizer build" if slow else ""))
        phase_picture_and_turn(binary, work, display, slow, checks)
        phase_pacing(binary, work, display, slow, checks)
        phase_end_from_outside(binary, work, display, slow, checks)
        phase_display_ends(binary, work, slow, checks)
        phase_mouse(binary, work, display, slow, checks)
        phase_automatic_play(binary, work, display, slow, checks)
        phase_files(binary, work, display, slow, checks)
        phase_dialogs(binary, work, display, slow, checks)
        phase_sticker_check(binary, work, display, slow, checks)
        phase_english(binary, work, display, slow, checks)
        phase_undo_and_banner(binary, work, display, slow, checks)
        phase_clock(binary, work, display, slow, checks)
        phase_hint(binary, work, display, slow, checks)
        phase_fewest_moves(binary, work, display, slow, checks)
        phase_statistics(binary, work, display, slow, checks)
    except Failed as e:
        if str(e) not in checks.failures:
            checks.failures.append(str(e))
        print(f"stopped: {e}", flush=True)
    finally:
        stop(xvfb)
        if keep or checks.failures:
            print(f"screenshots and logs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    if checks.failures:
        print(f"{len(checks.failures)} failed: " + "; ".join(checks.failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
