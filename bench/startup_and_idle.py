#!/usr/bin/env python3
"""Start-up, idle and animation cost of the game against a bare Qt window of the same size, at
three window sizes, on a private Xvfb display.

Start-up: launch to the first paint Qt shows of the cube view ("shown QuivaneChild") or of the
bare window ("shown bare"), and the peak resident memory about a second after it. Idle: the CPU
the game uses over five seconds without input, how often its main thread wakes, and the
pictures it presents meanwhile. Animation: the game's own CPU per cube-view picture while quarter
turns animate at one degree a picture, and the pictures that came later than one and a half
display frames after the one before.

The bare window is also started with a menu bar of the game's four titles ("bare+menu"): what
Qt's fonts and menu bar cost any program with a menu bar before its first picture, the floor the
game's ratios are taken against.

With --against OTHER_BUILD the game of that build ("other") runs too, interleaved with the rest,
so that one run compares two versions under the same conditions.

Usage: python3 bench/startup_and_idle.py BUILD_DIR [--against OTHER_BUILD] [--bare-from BUILD]
       [--runs N] [--sizes 600x450,1920x1080,...] [--settings "clock=1,banner=1"]
       [--animation-runs N] [--animation-only]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TIME_RATIO_TARGET = 1.2  # against bare+menu, at every size
RSS_RATIO_TARGET = 1.25  # against bare+menu, at every size
DEFAULT_SIZES = "600x450,1920x1080,3840x2160"
SCREEN = (3840, 2160)
FRAME_S = 1 / 60.0  # Xvfb's mode has no timings; the game then paces at 60 Hz
ANIMATION_TURNS = 3
ANIMATION_CPU_TARGET_MS = {(1920, 1080): 1.2, (3840, 2160): 2.5}
IDLE_SECONDS = 5.0
SETTLE_SECONDS = 1.0
FIRST_FRAME_TIMEOUT = 30.0


def display_numbers(first, last):
    """The display numbers to try: those in QUIVANE_TEST_DISPLAY alone when it is set (":95", or
    ":95,:96" as the real-window test takes it), so that on a shared machine the script keeps to
    the displays it was given."""
    given = os.environ.get("QUIVANE_TEST_DISPLAY", "")
    if given:
        numbers = [part.strip().lstrip(":") for part in given.split(",")]
        if not all(number.isdigit() for number in numbers):
            raise RuntimeError(f"QUIVANE_TEST_DISPLAY is not a list of display numbers: {given!r}")
        return [int(number) for number in numbers]
    return range(first, last + 1)


def free_display(first=90, last=199):
    for number in display_numbers(first, last):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(
            f"/tmp/.X11-unix/X{number}"
        ):
            return number
    raise RuntimeError("no free X display number")


def start_xvfb(processes):
    number = free_display()
    display = f":{number}"
    xvfb = subprocess.Popen(
        ["Xvfb", display, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
         "-noreset"],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    processes.append(xvfb)
    deadline = time.monotonic() + 10
    env = dict(os.environ, DISPLAY=display)
    while time.monotonic() < deadline:
        if xvfb.poll() is not None:
            raise RuntimeError(f"Xvfb {display} exited with {xvfb.returncode}")
        probe = subprocess.run(
            ["xdotool", "getdisplaygeometry"], env=env, capture_output=True, text=True
        )
        if probe.returncode == 0:
            return display
        time.sleep(0.05)
    raise RuntimeError(f"Xvfb {display} did not come up")


def stop(process):
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def read_log(path):
    """(what, title, ns) for every complete line of the paint log."""
    try:
        with open(path) as log:
            text = log.read()
    except FileNotFoundError:
        return []
    entries = []
    for line in text.splitlines(keepends=True):
        if not line.endswith("\n"):
            break
        parts = line.split()
        if len(parts) == 3:
            entries.append((parts[0], parts[1], int(parts[2])))
    return entries


def first_entry(entries, what, title):
    for entry in entries:
        if entry[0] == what and entry[1] == title:
            return entry[2]
    return None


def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def wake_ups(pid):
    """Times the program's own thread has gone to sleep and been woken: its voluntary context
    switches."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    raise RuntimeError("no voluntary_ctxt_switches")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15; the split starts at field 3.
    return int(fields[11]) + int(fields[12])


class Program:
    """The game, or the bare window, at one window size. The game takes its size from its
    settings file, the bare window from its command line."""

    def __init__(self, name, command, shown_title, display, scratch, size, settings=None):
        self.name = name
        self.command = command
        self.shown_title = shown_title
        self.display = display
        self.scratch = scratch
        self.size = size
        self.settings = settings
        self.count = 0

    def launch(self, processes, extra_settings=""):
        """Starts a fresh instance; returns (process, log path, launch ns)."""
        self.count += 1
        run_dir = os.path.join(self.scratch, f"{self.name}-{self.size[0]}x{self.size[1]}-{self.count}")
        config = os.path.join(run_dir, "config")
        runtime = os.path.join(run_dir, "runtime")
        os.makedirs(config)
        os.makedirs(runtime, mode=0o700)
        if self.settings is not None:
            os.makedirs(os.path.join(config, "Quivane"))
            with open(os.path.join(config, "Quivane", "QUIVANE.INI"), "w") as f:
                f.write(self.settings + extra_settings)
        log = os.path.join(run_dir, "paint.log")
        env = dict(
            os.environ,
            DISPLAY=self.display,
            QT_QPA_PLATFORM="xcb",
            XDG_CONFIG_HOME=config,
            XDG_RUNTIME_DIR=runtime,
            QUIVANE_PAINT_LOG=log,
        )
        launched = time.monotonic_ns()
        process = subprocess.Popen(
            self.command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        processes.append(process)
        return process, log, launched

    def wait_first_shown(self, process, log):
        deadline = time.monotonic() + FIRST_FRAME_TIMEOUT
        while time.monotonic() < deadline:
            shown = first_entry(read_log(log), "shown", self.shown_title)
            if shown is not None:
                return shown
            if process.poll() is not None:
                raise RuntimeError(f"{self.name} exited with {process.returncode}")
            time.sleep(0.002)
        raise RuntimeError(f"{self.name} showed nothing within {FIRST_FRAME_TIMEOUT} s")

    def start_up_run(self, processes):
        process, log, launched = self.launch(processes)
        try:
            shown = self.wait_first_shown(process, log)
            time.sleep(SETTLE_SECONDS)
            hwm = vm_hwm_kib(process.pid)
            entries = read_log(log)
        finally:
            stop(process)
        present = first_entry(entries, "present", self.shown_title)
        return {
            "first_shown_ms": (shown - launched) / 1e6,
            "first_present_ms": None if present is None else (present - launched) / 1e6,
            "hwm_kib": hwm,
        }

    def settle(self, log):
        """Waits until a full second has passed without a new log line."""
        quiet_since = time.monotonic()
        seen = len(read_log(log))
        while time.monotonic() - quiet_since < SETTLE_SECONDS:
            time.sleep(0.05)
            now_seen = len(read_log(log))
            if now_seen != seen:
                seen = now_seen
                quiet_since = time.monotonic()

    def animation_run(self, processes):
        """Quarter turns at one degree a picture (pit=0): the game's CPU per cube-view picture
        and the pictures that came late."""
        process, log, _ = self.launch(processes, "pit=0\n")
        try:
            self.wait_first_shown(process, log)
            self.settle(log)
            env = dict(os.environ, DISPLAY=self.display)
            window = subprocess.run(["xdotool", "search", "--name", "^Quivane$"], env=env,
                                    capture_output=True, text=True).stdout.split()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env)
            mark = len(read_log(log))
            ticks_before = cpu_ticks(process.pid)
            for _ in range(ANIMATION_TURNS):
                subprocess.run(["xdotool", "key", "r"], env=env)
                self.settle(log)
            ticks_after = cpu_ticks(process.pid)
            entries = read_log(log)[mark:]
        finally:
            stop(process)
        presents = [e[2] for e in entries if e[0] == "present" and e[1] == "QuivaneChild"]
        # The settling second after the last turn is idle and costs nothing.
        cpu_s = (ticks_after - ticks_before) / os.sysconf("SC_CLK_TCK")
        gaps = [(b - a) / 1e9 for a, b in zip(presents, presents[1:])]
        # A new turn starts with a key press: the gaps between turns are not lost frames.
        per_turn = 90
        late = sum(1 for i, g in enumerate(gaps) if (i + 1) % per_turn and g > 1.5 * FRAME_S)
        return {
            "pictures": len(presents),
            "cpu_ms_per_picture": 1000.0 * cpu_s / max(1, len(presents)),
            "late": late,
        }

    def idle_run(self, processes):
        process, log, _ = self.launch(processes)
        try:
            self.wait_first_shown(process, log)
            self.settle(log)
            ticks_before = cpu_ticks(process.pid)
            woken_before = wake_ups(process.pid)
            start_ns = time.monotonic_ns()
            time.sleep(IDLE_SECONDS)
            ticks_after = cpu_ticks(process.pid)
            woken_after = wake_ups(process.pid)
            end_ns = time.monotonic_ns()
            entries = read_log(log)
            if process.poll() is not None:
                raise RuntimeError(f"{self.name} exited during the idle measurement")
        finally:
            stop(process)
        seconds = (end_ns - start_ns) / 1e9
        cpu_seconds = (ticks_after - ticks_before) / os.sysconf("SC_CLK_TCK")
        during = [e for e in entries if start_ns <= e[2] <= end_ns]
        return {
            "seconds": seconds,
            "cpu_percent": 100.0 * cpu_seconds / seconds,
            "cpu_ticks": ticks_after - ticks_before,
            "wake_ups_per_s": (woken_after - woken_before) / seconds,
            "presents": sum(1 for e in during if e[0] == "present"),
            "shown": sum(1 for e in during if e[0] == "shown"),
        }


def window_geometry(display, title):
    env = dict(os.environ, DISPLAY=display)
    found = subprocess.run(
        ["xdotool", "search", "--name", f"^{title}$"], env=env, capture_output=True, text=True
    )
    ids = found.stdout.split()
    if not ids:
        return "not found"
    shape = subprocess.run(
        ["xdotool", "getwindowgeometry", ids[0]], env=env, capture_output=True, text=True
    )
    return " ".join(shape.stdout.split()[2:])


def check_placement(program, title, processes):
    process, log, _ = program.launch(processes)
    try:
        program.wait_first_shown(process, log)
        return window_geometry(program.display, title)
    finally:
        stop(process)


def print_animation(games, size, runs, processes):
    """The games' CPU per animated picture at `size`: `runs` runs of each, interleaved, in
    alternating order, and their median."""
    results = {game.name: [] for game in games}
    for run in range(runs):
        for game in games if run % 2 == 0 else list(reversed(games)):
            results[game.name].append(game.animation_run(processes))
    target = ANIMATION_CPU_TARGET_MS.get(size)
    for game in games:
        done = results[game.name]
        cpu = [r["cpu_ms_per_picture"] for r in done]
        late = statistics.median(r["late"] for r in done)
        median = statistics.median(cpu)
        goal = ""
        if target is not None:
            ok = median <= target and late == 0
            goal = f" (target <= {target} ms and none late: {verdict(ok)})"
        print(
            f"  {game.name} animating at {size[0]}x{size[1]}, {ANIMATION_TURNS} quarter turns of "
            f"90 pictures, {runs} runs: CPU {median:.2f} ms a picture (min {min(cpu):.2f}, max "
            f"{max(cpu):.2f}) over {statistics.median(r['pictures'] for r in done):.0f} pictures, "
            f"{late:.0f} came more than 1.5 frames late{goal}"
        )


def verdict(ok):
    return "met" if ok else "MISSED"


def parse_sizes(text):
    return [tuple(int(v) for v in size.split("x")) for size in text.split(",")]


def game_binary(build):
    path = os.path.abspath(os.path.join(build, "app", "quivane"))
    if not os.access(path, os.X_OK):
        sys.exit(f"missing {path}: build it first")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder, e.g. build")
    parser.add_argument("--against", help="another build folder whose game runs interleaved")
    parser.add_argument("--bare-from", help="the build folder of bare_qt_window, when the others "
                        "have none (the run preset builds no benchmarks)")
    parser.add_argument("--runs", type=int, default=10, help="start-up runs of each program")
    parser.add_argument("--sizes", default=DEFAULT_SIZES, help="window sizes, WxH,WxH,...")
    parser.add_argument("--settings", default="",
                        help="more keys of the games' [QUIVANE] section, key=value,key=value")
    parser.add_argument("--animation-runs", type=int, default=1,
                        help="animation runs of each game at each size, interleaved; the median "
                        "is reported")
    parser.add_argument("--animation-only", action="store_true",
                        help="only the animation runs: no start-up or idle measurements")
    args = parser.parse_args()

    game_path = game_binary(args.build)
    other_path = game_binary(args.against) if args.against else None
    bare_path = None
    for build in (args.bare_from, args.build, args.against):
        path = build and os.path.abspath(os.path.join(build, "bench", "bare_qt_window"))
        if path and os.access(path, os.X_OK):
            bare_path = path
            break
    if bare_path is None:
        sys.exit("missing bench/bare_qt_window in the build folders: build it first")
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is not installed")

    processes = []
    scratch = tempfile.mkdtemp(prefix="quivane-startup-")
    try:
        display = start_xvfb(processes)
        # The pointer stays off the windows, so no input reaches them.
        subprocess.run(
            ["xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1)],
            env=dict(os.environ, DISPLAY=display),
        )
        groups = []
        for w, h in parse_sizes(args.sizes):
            settings = f"[QUIVANE]\nx=0\ny=0\ncx={w}\ncy={h}\ndialog=0\n"
            settings += "".join(f"{kv}\n" for kv in args.settings.split(",") if kv)
            games = [Program("game", [game_path], "QuivaneChild", display, scratch, (w, h),
                             settings)]
            if other_path:
                games.append(Program("other", [other_path], "QuivaneChild", display, scratch,
                                     (w, h), settings))
            bare = Program("bare", [bare_path, str(w), str(h)], "bare", display, scratch, (w, h))
            menu = Program("bare+menu", [bare_path, str(w), str(h), "menu"], "bare", display,
                           scratch, (w, h))
            groups.append((games, bare, menu))
        print(f"display {display} of {SCREEN[0]}x{SCREEN[1]}, {args.runs} runs of each program "
              "at each size, sizes and programs interleaved")
        print(f"  game: {game_path}")
        if other_path:
            print(f"  other: {other_path}")
        for games, bare, _ in groups:
            print(f"  {bare.size[0]}x{bare.size[1]}: game frame "
                  f"{check_placement(games[0], 'Quivane', processes)}; bare window "
                  f"{check_placement(bare, 'bare', processes)}")

        results = {(p.name, p.size): [] for games, bare, menu in groups
                   for p in games + [bare, menu]}
        if args.animation_only:
            for games, bare, _ in groups:
                print_animation(games, bare.size, args.animation_runs, processes)
            return
        for run in range(args.runs):
            for games, bare, menu in groups:
                order = games + [bare, menu]
                for program in order if run % 2 == 0 else reversed(order):
                    results[(program.name, program.size)].append(program.start_up_run(processes))

        for games, bare, menu in groups:
            w, h = bare.size
            print(f"\nstart-up at {w}x{h} (median over runs)")
            medians = {}
            for program in games + [bare, menu]:
                runs = results[(program.name, program.size)]
                shown = [r["first_shown_ms"] for r in runs]
                hwm = [r["hwm_kib"] for r in runs]
                medians[program.name] = (statistics.median(shown), statistics.median(hwm))
                print(
                    f"  {program.name}: first shown frame {medians[program.name][0]:7.1f} ms "
                    f"(min {min(shown):.1f}, max {max(shown):.1f}); "
                    f"VmHWM {medians[program.name][1] / 1024:6.1f} MiB "
                    f"(min {min(hwm) / 1024:.1f}, max {max(hwm) / 1024:.1f})"
                )
            floor = medians["bare+menu"]
            for game in games:
                time_ratio = medians[game.name][0] / floor[0]
                rss_ratio = medians[game.name][1] / floor[1]
                print(
                    f"  ratio {game.name}/bare+menu: first shown frame {time_ratio:.2f} "
                    f"(target <= {TIME_RATIO_TARGET}: {verdict(time_ratio <= TIME_RATIO_TARGET)}), "
                    f"peak memory {rss_ratio:.2f} "
                    f"(target <= {RSS_RATIO_TARGET}: {verdict(rss_ratio <= RSS_RATIO_TARGET)}); "
                    f"{game.name}/bare: time {medians[game.name][0] / medians['bare'][0]:.2f}, "
                    f"peak memory {medians[game.name][1] / medians['bare'][1]:.2f}"
                )
            print(f"  bare+menu/bare: time {floor[0] / medians['bare'][0]:.2f}")

        for games, bare, _ in groups:
            w, h = bare.size
            print(f"\nidle at {w}x{h}, {IDLE_SECONDS:.0f} s without input after start-up settled")
            for program in games + [bare]:
                idle = program.idle_run(processes)
                line = (
                    f"  {program.name}: CPU {idle['cpu_percent']:.2f} % of one core "
                    f"({idle['cpu_ticks']} ticks in {idle['seconds']:.2f} s); "
                    f"main thread woken {idle['wake_ups_per_s']:.1f} times a second; "
                    f"present lines {idle['presents']}, shown lines {idle['shown']}"
                )
                if program in games:
                    ok = idle["presents"] == 0 and idle["wake_ups_per_s"] == 0
                    line += f" (target 0 presents and 0 wake-ups: {verdict(ok)})"
                print(line)
            print_animation(games, bare.size, args.animation_runs, processes)
    finally:
        for process in reversed(processes):
            stop(process)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
