#!/usr/bin/env python3
"""make bench-report: every performance figure of the game measured in one run.

Prints one table (figure, value, the earlier anchor, the target, value/target)
and writes it with the machine it ran on to bench/RESULTS.md.

Instruction counts come from callgrind and do not depend on the machine's
load; times are CPU time where a process can be measured alone, and wall time
only where the figure is a wall time (start-up). Usage:

    bench/report.py BUILD_DIR [--quick] [--no-window]
"""
import glob
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SCRIPTS = os.path.join(HERE, "scripts")
FRAME_MS = 30

rows = []  # (group, figure, value text, anchor, target text, ratio text, holds)


def add(group, figure, value, unit, anchor=None, target=None, fmt="{:,.0f}"):
    """One line of the table; target is an upper bound, ratio = value / target."""
    value_text = (fmt.format(value) + " " + unit).strip() if value is not None else "n/a" if unit else ""
    anchor_text = (fmt.format(anchor) + " " + unit).strip() if anchor is not None else ""
    target_text = ("< " + fmt.format(target) + " " + unit).strip() if target is not None else ""
    ratio_text, holds = "", ""
    if target is not None and value is not None:
        ratio_text = "{:.2f}".format(value / target)
        holds = "yes" if value < target else "NO"
    rows.append((group, figure, value_text, anchor_text, target_text, ratio_text, holds))
    print("  {:<58} {:>18}   {}".format(figure, value_text, ("target " + target_text + " " + holds) if target_text else ""),
          flush=True)


def run(cmd, env=None, cwd=None, timeout=900):
    return subprocess.run(cmd, env=env, cwd=cwd, timeout=timeout, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True)


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return model, os.cpu_count(), os.getloadavg()


# ---------------------------------------------------------------- callgrind

def callgrind(cmd, out_dir, extra, env=None, timeout=1800):
    """Runs cmd under callgrind; answers the dumps in order as (trigger, instructions)."""
    out = os.path.join(out_dir, "cg.out")
    args = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + extra + cmd
    result = run(args, env=env, timeout=timeout)
    if result.returncode not in (0,):
        sys.stderr.write(result.stderr[-3000:])
    dumps = []
    files = glob.glob(out + ".*") + ([out] if os.path.exists(out) else [])

    def order(path):
        tail = path.rsplit(".", 1)[-1]
        return int(tail) if tail.isdigit() else 1 << 30

    for path in sorted(files, key=order):
        trigger, total = "", 0
        with open(path, errors="replace") as f:
            for line in f:
                if line.startswith("desc: Trigger:"):
                    trigger = line.split(":", 2)[2].strip()
                elif line.startswith("summary:") or line.startswith("totals:"):
                    total = int(line.split()[1])
        dumps.append((trigger, total))
        os.remove(path)
    return dumps, result


def inclusive(cmd, out_dir, functions, env=None):
    """Inclusive instructions of the named functions (lists of regular expressions) in a whole run."""
    out = os.path.join(out_dir, "cg.whole")
    run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + cmd, env=env, timeout=1800)
    text = run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out]).stdout
    total = 0
    m = re.search(r"^([\d,]+) \(100.0%\)\s+PROGRAM TOTALS", text, re.M)
    if m:
        total = int(m.group(1).replace(",", ""))
    found = {}
    for key, patterns in functions.items():
        found[key] = 0
        for pattern in patterns:
            best = 0
            for line in text.splitlines():
                parts = line.strip().split(None, 2)
                if len(parts) < 3 or not parts[0].replace(",", "").isdigit():
                    continue
                if re.search(pattern, parts[2]):
                    best = max(best, int(parts[0].replace(",", "")))
            found[key] += best
    os.remove(out)
    return total, found


# ---------------------------------------------------------------- game runs

def prepare_save(build, save_dir, level=None, full_screen=False):
    """A save folder whose settings continue Strategy at level (a 12 x 12 board from 32 on)."""
    os.makedirs(save_dir, exist_ok=True)
    if level is None and not full_screen:
        return
    record = bytearray(180)
    tool = os.path.join(build, "pivolta-tool")
    # Start from the game's own defaults: run it once headless to write them.
    script = os.path.join(save_dir, "quit.script")
    with open(script, "w") as f:
        f.write("frames 1\nquit\n")
    run([os.path.join(build, "pivolta"), "--headless", "--script", script, "--data", os.path.join(build, "data"),
         "--save-dir", save_dir])
    plain = os.path.join(save_dir, "settings.plain")
    settings = os.path.join(save_dir, "000000.bin")
    if os.path.exists(settings):
        decoded = subprocess.run([tool, "save-decode", "0", settings], stdout=subprocess.PIPE).stdout
        if len(decoded) == 180:
            record = bytearray(decoded)
    if level is not None:
        record[16:18] = level.to_bytes(2, "little", signed=True)  # maxLevel[Strategy]
        record[20:22] = level.to_bytes(2, "little", signed=True)  # currentLevel[Strategy]
        record[12] = 0  # Strategy
    if full_screen:
        record[172] = 1
    with open(plain, "wb") as f:
        f.write(record)
    run([tool, "save-encode", "0", plain, settings])


def game_cmd(build, script, save_dir):
    return [os.path.join(build, "pivolta"), "--headless", "--script", script, "--data", os.path.join(build, "data"),
            "--save-dir", save_dir, "--seed", "7"]


def frame_phases(dumps):
    """Splits the per-frame costs at the script's `dump` markers: [[frame instructions...], ...].

    Collection is on only inside a frame and a dump is taken before each frame
    and after each marker, so every dump holds at most the one frame that ran
    since the dump before it.
    """
    phases = [[]]
    for trigger, total in dumps:
        if total > 0:
            phases[-1].append(total)
        if "ScriptRunner::dump" in trigger:
            phases.append([])
    return phases


# Collection is on inside the screen manager's frame (its update runs the
# frame's logic, the render pass and the present); a dump is taken as its
# caller starts each frame and after each marker. (Callgrind keeps one pattern
# per option and ignores a dump pattern on the toggled function itself.)
FRAME_OPTIONS = ["--collect-atstart=no", "--toggle-collect=ScreenManager::update*",
                 "--dump-before=GameApplication::update*", "--dump-after=ScriptRunner::dump*"]


def game_frames(build, tmp):
    print("Frames (callgrind, headless, real GameScreen frames)", flush=True)
    small = os.path.join(tmp, "save6")
    prepare_save(build, small)
    dumps, _ = callgrind(game_cmd(build, os.path.join(SCRIPTS, "frames_6x6.script"), small), tmp, FRAME_OPTIONS)
    p = frame_phases(dumps)
    # Phases (the script's `dump` markers): start, idle, hint, turn, removal, dialog, rest.
    if len(p) >= 6:
        add("frames", "idle Strategy frame, 6 x 6 (median of 30)", statistics.median(p[1]), "instr", 127000, 50000)
        add("frames", "cell turning, heaviest frame (6 x 6)", max(p[3]), "instr", None, 1000000)
        add("frames", "dialog sliding in, heaviest frame", max(p[5]), "instr", None, 10000000)
    big = os.path.join(tmp, "save12")
    prepare_save(build, big, level=32)
    dumps, _ = callgrind(game_cmd(build, os.path.join(SCRIPTS, "frames_12x12.script"), big), tmp, FRAME_OPTIONS)
    p = frame_phases(dumps)
    if len(p) >= 6:
        add("frames", "idle Strategy frame, 12 x 12 (median of 30)", statistics.median(p[1]), "instr", None, 100000)
        add("frames", "cell turning, heaviest frame (12 x 12)", max(p[3]), "instr", None, 1000000)
        add("frames", "removal, heaviest frame (12 x 12)", max(p[4]), "instr", None, 4000000)
        add("frames", "dialog sliding in over 12 x 12, heaviest frame", max(p[5]), "instr", None, 10000000)


# ---------------------------------------------------------------- start-up

def measured_runs(cmd, count=10, env=None):
    """Medians of count runs: wall time and CPU time (user + system, all threads) in ms, and minor page faults
    (where a fault is dear, a large part of a short run's time)."""
    walls, cpus, faults = [], [], []
    for _ in range(count):
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(proc.pid, 0)
        walls.append((time.perf_counter() - start) * 1000)
        cpus.append((usage.ru_utime + usage.ru_stime) * 1000)
        faults.append(usage.ru_minflt)
    return statistics.median(walls), statistics.median(cpus), statistics.median(faults)


def timed_runs(cmd, count=10, env=None):
    """Median wall time and median CPU time (user + system, all threads) of count runs, in ms."""
    wall, cpu, _ = measured_runs(cmd, count, env)
    return wall, cpu


def peak_rss_kb(cmd, env=None):
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(proc.pid, 0)
    return usage.ru_maxrss


def linked_libraries(program):
    """How many shared libraries the dynamic linker loads for program before main (ldd's list; the vDSO and the
    linker itself are not loaded from files it looks up)."""
    return len([line for line in run(["ldd", program]).stdout.splitlines() if "=>" in line])


# How the instructions to the first frame divide: callgrind's inclusive cost
# of each function named (summed when a part names several). The linking
# part's label gets the number of libraries when the report runs.
LINKING_PART = "process: dynamic linking of the libraries"
STARTUP_PARTS = {
    LINKING_PART: [r":_dl_start \["],
    "process: the libraries' initialisers": [r":_dl_init \["],
    "data folder": [r"resolveDataFolder"],
    "bitmap store (the fonts are pictures in it)": [r":loadBitmapStore\("],
    "audio start (ten sounds, the music player)": [r"SoundPlayer::create\(", r"GameApplication::createMusic\("],
    "configuration and game parameters": [r"GameScreen::loadGameParameters\("],
    "screens and dialogs built": [r"ScreenManager::create\(", r"ScreenManager::build\(\)"],
}


def startup(build, tmp):
    print("Start-up", flush=True)
    save = os.path.join(tmp, "save-start")
    prepare_save(build, save)
    script = os.path.join(SCRIPTS, "first_frame.script")
    cmd = game_cmd(build, script, save)
    floor_wall, floor_cpu, floor_faults = measured_runs([os.path.join(build, "pivolta"), "--version"])
    wall, cpu, faults = measured_runs(cmd)
    add("start-up", "headless, to the first frame and out: wall, median of 10", wall, "ms", 31, 20, "{:.1f}")
    add("start-up", "headless, to the first frame and out: CPU, median of 10", cpu, "ms", None, 20, "{:.1f}")
    add("start-up", "headless, to the first frame and out: minor page faults, median of 10", faults, "", 920, None)
    add("start-up", "  process and libraries alone (pivolta --version): wall", floor_wall, "ms", 12, None, "{:.1f}")
    add("start-up", "  process and libraries alone (pivolta --version): CPU", floor_cpu, "ms", None, None, "{:.1f}")
    add("start-up", "  process and libraries alone (pivolta --version): minor page faults", floor_faults, "", None, None)
    total, parts = inclusive(cmd, tmp, STARTUP_PARTS)
    add("start-up", "headless, instructions to the first frame", total, "instr", 61e6, None)
    libraries = linked_libraries(os.path.join(build, "pivolta"))
    for name, value in parts.items():
        if name == LINKING_PART:
            name = "process: dynamic linking of {} libraries".format(libraries)
        add("start-up", "  " + name, value, "instr", None, None)
    # SDL2 and what it brings are only loaded with the window module, which a
    # headless start never opens.
    module = os.path.join(build, "pivolta-sdl.so")
    if os.path.exists(module):
        add("start-up", "  libraries the window module links, loaded only for a window", linked_libraries(module), "")
    return cmd


def memory(build, tmp):
    print("Memory", flush=True)
    save = os.path.join(tmp, "save-mem")
    prepare_save(build, save)
    level = os.path.join(ROOT, "tests", "e2e", "keyboard_whole_level.script")
    add("memory", "peak resident, headless through a whole level", peak_rss_kb(game_cmd(build, level, save)) / 1024,
        "MB", None, 32, "{:.1f}")


# ---------------------------------------------------------------- blitters, JPEG

def blitters(build, tmp):
    print("Blitters (800 x 600, mask values spread over 0..255)", flush=True)
    prog = os.path.join(build, "bench", "bench_report")
    timed = {}
    for line in run([prog, "blit-time"]).stdout.splitlines():
        name, pixels, ns = line.split("\t")
        timed[name] = (int(pixels), float(ns))
    dumps, _ = callgrind([prog, "blit-count"], tmp, ["--collect-atstart=no"])
    counted = {}
    for trigger, total in dumps:
        m = re.match(r"Client Request: (.*)", trigger)
        if m:
            counted[m.group(1).strip()] = total
    memcpy_ns = timed.get("memcpy", (1, 0))[1]
    for name, (pixels, ns) in timed.items():
        ipp = counted.get(name, 0) / pixels
        mpix = pixels / ns * 1000
        target = 12 if name == "blitMasked" else None
        # The figures, and blitPalette as this report measured it
        # before it went through the vectorised rows.
        anchor = {"blitMasked": 30, "blitPalette": 39.8, "SDL_BlitSurface (alpha, onto 24-bit)": 122,
                  "pixman OVER, a8 mask (onto 32-bit)": 12.3}.get(name)
        add("blitters", "{} ({:,.0f} Mpixel/s, {:.1f} x memcpy time)".format(name, mpix, ns / memcpy_ns if memcpy_ns else 0),
            ipp, "instr/pixel", anchor, target, "{:.1f}")


def jpeg(build, tmp):
    print("JPEG decoding of the shipped photos", flush=True)
    prog = os.path.join(build, "bench", "bench_report")
    data = os.path.join(build, "data")
    results = {}
    for simd in (True, False):
        env = dict(os.environ)
        env.pop("JSIMD_FORCENONE", None)
        if not simd:
            env["JSIMD_FORCENONE"] = "1"
        times = {}
        for line in run([prog, "jpeg-time", data], env=env).stdout.splitlines():
            name, _, ns = line.split("\t")
            times[name] = float(ns)
        dumps, _ = callgrind([prog, "jpeg-count", data], tmp, ["--collect-atstart=no"], env=env)
        counts = {}
        for trigger, total in dumps:
            m = re.match(r"Client Request: (.*)", trigger)
            if m:
                counts[m.group(1).strip()] = total
        results[simd] = (times, counts)

    def mean(table, prefix):
        values = [v for k, v in table.items() if k.startswith(prefix)]
        return sum(values) / len(values) if values else None

    (t_simd, c_simd), (t_plain, c_plain) = results[True], results[False]
    photos = len([k for k in c_plain if k.startswith("pivolta")])
    ours_i = mean(c_plain, "pivolta")
    plain_i = mean(c_plain, "libjpeg")
    add("jpeg", "pivolta decoder, instructions per photo (mean of {})".format(photos), ours_i, "instr", None, plain_i)
    add("jpeg", "libjpeg-turbo without SIMD, instructions per photo", plain_i, "instr", 3.2e6, None)
    add("jpeg", "libjpeg-turbo with SIMD, instructions per photo", mean(c_simd, "libjpeg"), "instr", 1.3e6, None)
    add("jpeg", "pivolta decoder, CPU per photo", mean(t_plain, "pivolta") / 1000, "us", None, None, "{:.0f}")
    add("jpeg", "libjpeg-turbo without SIMD, CPU per photo", mean(t_plain, "libjpeg") / 1000, "us", None, None,
        "{:.0f}")
    add("jpeg", "libjpeg-turbo with SIMD, CPU per photo", mean(t_simd, "libjpeg") / 1000, "us", None, None, "{:.0f}")


# ---------------------------------------------------------------- the real window

def cpu_seconds(pid, main_only=False):
    """CPU time of a process (all its threads, or the main thread alone), in seconds, to the nanosecond."""
    total = 0
    tasks = [str(pid)] if main_only else os.listdir("/proc/{}/task".format(pid)) if os.path.isdir(
        "/proc/{}/task".format(pid)) else []
    for tid in tasks:
        try:
            with open("/proc/{}/task/{}/schedstat".format(pid, tid)) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e9


def peak_of(pid):
    try:
        with open("/proc/{}/status".format(pid)) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def holders(pid, count=5):
    """The mappings holding the most resident memory: (name, MB)."""
    sizes = {}
    name = "?"
    try:
        with open("/proc/{}/smaps".format(pid)) as f:
            for line in f:
                head = line.split()
                if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                    name = os.path.basename(head[5]) if len(head) > 5 else "[anonymous]"
                    name = re.sub(r"\.so[.\d]*$", ".so", name)
                elif head and head[0] == "Rss:":
                    sizes[name] = sizes.get(name, 0) + int(head[1])
    except OSError:
        return []
    return sorted(((k, v / 1024) for k, v in sizes.items()), key=lambda kv: -kv[1])[:count]


class Display:
    """Xvfb with a 1920 x 1080 desktop and openbox on it."""

    def __init__(self, number=57):
        self.name = ":{}".format(number)
        self.xvfb = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        # Sound as on a machine with a sound card: the mixer runs on its own
        # thread, counted in the process's figures but not the main thread's.
        self.env = dict(os.environ, DISPLAY=self.name, SDL_AUDIODRIVER="dummy")
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for_window_manager()

    def wait_for_window_manager(self, limit=15.0):
        """Until openbox manages the desktop. A window mapped while it is still starting can be left unmapped, and
        the game then waits for it for ever; a fixed second was too short on a busy machine."""
        deadline = time.monotonic() + limit
        while shutil.which("xprop") and time.monotonic() < deadline:
            answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
            if b"window id" in answer:
                break
            time.sleep(0.1)
        time.sleep(1.0)

    def keys(self, *names, gap=0.15):
        for key in names:
            subprocess.run(["xdotool", "key", key], env=self.env)
            time.sleep(gap)

    def close(self):
        for proc in (self.wm, self.xvfb):
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()


def window_run(build, tmp, display, label, args, full_screen):
    save = os.path.join(tmp, "save-win-" + label.split()[0])
    prepare_save(build, save, level=32, full_screen=full_screen)
    cmd = [os.path.join(build, "pivolta"), "--data", os.path.join(build, "data"), "--save-dir", save,
           "--seed", "7"] + args
    proc = subprocess.Popen(cmd, env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(5.5)  # the opening picture
    display.keys("Return", "Return", gap=0.5)
    time.sleep(2.5)
    display.keys("Return", "Return", gap=0.5)
    time.sleep(4.0)  # the level's arrival
    def sample():
        return (cpu_seconds(proc.pid), cpu_seconds(proc.pid, main_only=True), cpu_seconds(display.xvfb.pid),
                time.monotonic())

    before = sample()
    time.sleep(10.0)
    after = sample()
    span = after[3] - before[3]
    idle, main, xserver = ((after[i] - before[i]) / span * 100 for i in range(3))
    add("window", label + ": CPU sitting on the board 10 s, main thread (whole process {:.2f} %, X server {:.2f} %)"
        .format(idle, xserver), main, "% of a core", 1.3 if "1x" in label else 2.2 if "full" in label else None, 0.5,
        "{:.2f}")
    # Busy: hint, pointer away, turn, again and again: turning, removals,
    # shards and the shock wave all the time.
    before = sample()
    for _ in range(3):
        display.keys("h", gap=1.2)
        display.keys("Return", gap=0.6)
        display.keys("Return", gap=2.0)
    after = sample()
    frames = (after[3] - before[3]) * 1000 / FRAME_MS
    busy, main, xserver = ((after[i] - before[i]) * 1000 / frames for i in range(3))
    add("window", label + ": CPU per frame while turning and removing, mean, main thread (process {:.2f} ms, "
        "X server {:.2f} ms)".format(busy, xserver), main, "ms", None, 3, "{:.2f}")
    peak = peak_of(proc.pid) / 1024
    top = holders(proc.pid)
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
    return peak, top


def window(build, tmp):
    print("The real window under Xvfb (1920 x 1080, openbox)", flush=True)
    display = Display()
    try:
        env = display.env
        save = os.path.join(tmp, "save-win-start")
        prepare_save(build, save)
        start_cmd = [os.path.join(build, "pivolta"), "--data", os.path.join(build, "data"), "--save-dir", save,
                     "--windowed", "--scale", "1", "--smoke-test", "1"]
        # --smoke-test 1 closes as soon as the first picture is on screen;
        # 30 closes at the first game frame, one frame interval later (what
        # this figure measured until the smoke test closed between frames).
        wall, cpu = timed_runs(start_cmd, env=env)
        add("start-up", "real window under Xvfb, to the first picture on screen and out: wall, median of 10", wall,
            "ms", None, 60, "{:.1f}")
        add("start-up", "real window under Xvfb, to the first picture on screen and out: CPU, median of 10", cpu,
            "ms", None, 60, "{:.1f}")
        frame_wall, frame_cpu = timed_runs(start_cmd[:-1] + ["30"], env=env)
        add("start-up", "  the same to the first game frame (30 ms later) and out: wall / CPU {:.1f} ms".format(
            frame_cpu), frame_wall, "ms", 126.5, None, "{:.1f}")
        # The same without a sound device: what starting the sound (the
        # SoundFont and the mixer) costs.
        silent_wall, silent_cpu = timed_runs(start_cmd, env=dict(env, SDL_AUDIODRIVER="none"))
        add("start-up", "  the same without a sound device: CPU", silent_cpu, "ms", None, None, "{:.1f}")
        peak, top = window_run(build, tmp, display, "1x window", ["--windowed", "--scale", "1"], False)
        add("memory", "peak resident, real window (1x)", peak, "MB", 130, 80, "{:.1f}")
        add("memory", "  held by: " + ", ".join("{} {:.1f} MB".format(k, v) for k, v in top), None, "")
        window_run(build, tmp, display, "2x window", ["--windowed", "--scale", "2"], False)
        window_run(build, tmp, display, "full screen 1920 x 1080", [], True)
    finally:
        display.close()


# ---------------------------------------------------------------- report

def write_results(path, model, cores, load_before, load_after, seconds):
    lines = ["# Performance report", "",
             "Written by `make bench-report` ({}). Every figure below was measured in this one run.".format(
                 time.strftime("%Y-%m-%d %H:%M")), "",
             "Machine: {}, {} cores; load average {:.2f} / {:.2f} / {:.2f} at the start and {:.2f} / {:.2f} / {:.2f} at "
             "the end (other processes shared the cores: instruction counts do not depend on that, CPU times a little, "
             "wall times most). The run took {:.0f} s.".format(model, cores, *load_before, *load_after, seconds), "",
             "| figure | measured | anchor (before) | target | ratio | holds |", "|---|---:|---:|---:|---:|:-:|"]
    group = None
    for g, figure, value, anchor, target, ratio, holds in rows:
        if g != group:
            group = g
            lines.append("| **{}** | | | | | |".format(g))
        lines.append("| {} | {} | {} | {} | {} | {} |".format(figure, value, anchor, target, ratio, holds))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines[-len(rows) - 2 - len({r[0] for r in rows}):]))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    want_window = "--no-window" not in sys.argv
    model, cores, load_before = machine()
    started = time.monotonic()
    tmp = tempfile.mkdtemp(prefix="pivolta-bench-")
    try:
        game_frames(build, tmp)
        startup(build, tmp)
        memory(build, tmp)
        if want_window and shutil.which("Xvfb") and shutil.which("xdotool"):
            window(build, tmp)
        blitters(build, tmp)
        jpeg(build, tmp)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    write_results(os.path.join(HERE, "RESULTS.md"), model, cores, load_before, os.getloadavg(),
                  time.monotonic() - started)
    return 0


if __name__ == "__main__":
    sys.exit(main())
