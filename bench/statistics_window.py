#!/usr/bin/env python3
"""The statistics window's opening time in the real program, with 10,000 solves in its
database, on a private Xvfb display: from the Ctrl+T key sent to the window's first picture
(the paint log's "shown statistics", written once the plot, the last part drawn, has painted).
The first opening loads the window's module; each later one builds the window again. Also says
whether the program itself links Qt Charts or Qt OpenGL (it must not: only the module does).

Usage: python3 bench/statistics_window.py BUILD_DIR [--runs N] [--solves N]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_and_idle import read_log, start_xvfb, stop  # noqa: E402

TARGET_MS = 300.0


def wait_for(log, what, title, after, limit=20.0):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        for entry in read_log(log)[after:]:
            if entry[0] == what and entry[1] == title:
                return entry[2]
        time.sleep(0.005)
    raise RuntimeError(f"no '{what} {title}' in the paint log within {limit} s")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                          check=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--solves", type=int, default=10_000)
    args = parser.parse_args()
    program = os.path.join(args.build, "app", "quivane")
    linked = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    heavy = [line.split()[0] for line in linked.splitlines()
             if "Qt6Charts" in line or "Qt6OpenGL" in line]
    print("the program links " + (", ".join(heavy) if heavy else "neither Qt Charts nor Qt OpenGL"))

    processes = []
    with tempfile.TemporaryDirectory(prefix="quivane-statistics-bench-") as work:
        data = os.path.join(work, "data")
        os.makedirs(os.path.join(data, "Quivane"))
        for d in ("home", "config", "runtime"):
            os.makedirs(os.path.join(work, d), mode=0o700)
        started = time.monotonic()
        subprocess.run([os.path.join(args.build, "bench", "fill_solves"),
                        os.path.join(data, "Quivane", "solves.sqlite"), str(args.solves)],
                       check=True)
        print(f"{args.solves} solves written in {time.monotonic() - started:.1f} s")
        log = os.path.join(work, "paint.log")
        try:
            display = start_xvfb(processes)
            env = dict(os.environ, DISPLAY=display, HOME=os.path.join(work, "home"),
                       XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=data,
                       XDG_RUNTIME_DIR=os.path.join(work, "runtime"), QT_QPA_PLATFORM="xcb",
                       DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(work, "no-bus"),
                       QUIVANE_PAINT_LOG=log)
            game = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            processes.append(game)
            wait_for(log, "shown", "QuivaneChild", 0)
            time.sleep(1.0)
            frame = xdotool(env, "search", "--onlyvisible", "--name", "^Quivane$").split()[0]
            times = []
            for _ in range(args.runs):
                xdotool(env, "windowfocus", "--sync", frame)
                mark = len(read_log(log))
                sent = time.monotonic_ns()  # the paint log's clock
                xdotool(env, "key", "--clearmodifiers", "ctrl+t")
                shown = wait_for(log, "shown", "statistics", mark)
                times.append((shown - sent) / 1e6)
                time.sleep(0.5)
                window = xdotool(env, "search", "--onlyvisible", "--name", "^成績$").split()[0]
                xdotool(env, "windowfocus", "--sync", window)
                xdotool(env, "key", "Escape")
                time.sleep(0.5)
        finally:
            for process in reversed(processes):
                stop(process)
    print("Ctrl+T to the window's first picture, ms: "
          + ", ".join(f"{t:.0f}" for t in times)
          + f" (first, with the module loaded: {times[0]:.0f}; median {statistics.median(times):.0f})")
    over = max(times) > TARGET_MS or bool(heavy)
    print(f"target: every opening within {TARGET_MS:.0f} ms: " + ("missed" if over else "met"))
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
