#!/usr/bin/env python3
"""Start-up and idle cost of the game against a bare Qt window, on a private Xvfb display.

Start-up: launch to the first paint Qt shows of the cube view ("shown QuivaneChild") or of the
bare window ("shown bare"), and the peak resident memory about a second after it. Idle: the CPU
the game uses over five seconds without input, how often its main thread wakes, and the
pictures it presents meanwhile.

Usage: python3 bench/startup_and_idle.py BUILD_DIR [--runs N]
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

TIME_RATIO_TARGET = 1.3
RSS_RATIO_TARGET = 1.6
IDLE_SECONDS = 5.0
SETTLE_SECONDS = 1.0
FIRST_FRAME_TIMEOUT = 30.0


def free_display(first=90, last=199):
    for number in range(first, last + 1):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(
            f"/tmp/.X11-unix/X{number}"
        ):
            return number
    raise RuntimeError("no free X display number")


def start_xvfb(processes):
    number = free_display()
    display = f":{number}"
    xvfb = subprocess.Popen(
        ["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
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
    def __init__(self, name, command, shown_title, display, scratch):
        self.name = name
        self.command = command
        self.shown_title = shown_title
        self.display = display
        self.scratch = scratch
        self.count = 0

    def launch(self, processes):
        """Starts a fresh instance; returns (process, log path, launch ns)."""
        self.count += 1
        run_dir = os.path.join(self.scratch, f"{self.name}-{self.count}")
        config = os.path.join(run_dir, "config")
        runtime = os.path.join(run_dir, "runtime")
        os.makedirs(config)
        os.makedirs(runtime, mode=0o700)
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

    def idle_run(self, processes):
        process, log, _ = self.launch(processes)
        try:
            self.wait_first_shown(process, log)
            # Settled once a full second has passed without a new log line.
            quiet_since = time.monotonic()
            seen = len(read_log(log))
            while time.monotonic() - quiet_since < SETTLE_SECONDS:
                time.sleep(0.05)
                now_seen = len(read_log(log))
                if now_seen != seen:
                    seen = now_seen
                    quiet_since = time.monotonic()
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


def verdict(ok):
    return "met" if ok else "MISSED"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder, e.g. build")
    parser.add_argument("--runs", type=int, default=10, help="start-up runs of each program")
    args = parser.parse_args()

    game_path = os.path.abspath(os.path.join(args.build, "app", "quivane"))
    bare_path = os.path.abspath(os.path.join(args.build, "bench", "bare_qt_window"))
    for path in (game_path, bare_path):
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build it first")
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is not installed")

    processes = []
    scratch = tempfile.mkdtemp(prefix="quivane-startup-")
    try:
        display = start_xvfb(processes)
        # The pointer stays off both windows, so no input reaches them.
        subprocess.run(
            ["xdotool", "mousemove", "1900", "1060"], env=dict(os.environ, DISPLAY=display)
        )
        game = Program("game", [game_path], "QuivaneChild", display, scratch)
        bare = Program("bare", [bare_path], "bare", display, scratch)
        print(f"display {display}, {args.runs} runs of each, alternating, after one warm-up run")
        print(f"  game frame:  {check_placement(game, 'Quivane', processes)}")
        print(f"  bare window: {check_placement(bare, 'bare', processes)}")

        results = {"game": [], "bare": []}
        for run in range(args.runs):
            for program in (game, bare) if run % 2 == 0 else (bare, game):
                results[program.name].append(program.start_up_run(processes))

        print("\nstart-up (median over runs)")
        medians = {}
        for name in ("game", "bare"):
            shown = [r["first_shown_ms"] for r in results[name]]
            hwm = [r["hwm_kib"] for r in results[name]]
            medians[name] = (statistics.median(shown), statistics.median(hwm))
            print(
                f"  {name}: first shown frame {medians[name][0]:7.1f} ms "
                f"(min {min(shown):.1f}, max {max(shown):.1f}); "
                f"VmHWM {medians[name][1] / 1024:6.1f} MiB "
                f"(min {min(hwm) / 1024:.1f}, max {max(hwm) / 1024:.1f})"
            )
        presents = [r["first_present_ms"] for r in results["game"] if r["first_present_ms"]]
        if presents:
            print(f"  game: first cube picture presented {statistics.median(presents):7.1f} ms")
        time_ratio = medians["game"][0] / medians["bare"][0]
        rss_ratio = medians["game"][1] / medians["bare"][1]
        print(
            f"  ratio game/bare: time {time_ratio:.2f} (target <= {TIME_RATIO_TARGET}: "
            f"{verdict(time_ratio <= TIME_RATIO_TARGET)}), "
            f"peak RSS {rss_ratio:.2f} (target <= {RSS_RATIO_TARGET}: "
            f"{verdict(rss_ratio <= RSS_RATIO_TARGET)})"
        )

        print(f"\nidle, {IDLE_SECONDS:.0f} s without input after start-up settled")
        for program in (game, bare):
            idle = program.idle_run(processes)
            line = (
                f"  {program.name}: CPU {idle['cpu_percent']:.2f} % of one core "
                f"({idle['cpu_ticks']} ticks in {idle['seconds']:.2f} s); "
                f"main thread woken {idle['wake_ups_per_s']:.1f} times a second; "
                f"present lines {idle['presents']}, shown lines {idle['shown']}"
            )
            if program is game:
                line += (f" (target 0 presents and 0 wake-ups: "
                         f"{verdict(idle['presents'] == 0 and idle['wake_ups_per_s'] == 0)})")
            print(line)
    finally:
        for process in reversed(processes):
            stop(process)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
