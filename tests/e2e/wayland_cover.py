#!/usr/bin/env python3
"""The window covers its screen on a Wayland desktop.

Starts a headless Weston with its desktop shell (whose panel runs along the
top of the screen), runs the real program on it natively (Qt's wayland
platform) and reads the screen through Weston's screenshooter. The window must
cover the whole output: every pixel of the output's four edges is the window's
own background, none of the shell's panel or backdrop. Its grey panel must be
centred across, with a third of the free height above it and two thirds below,
as the program places it in a window of the output's size.

Exits 77 (skipped) only when Weston itself cannot start here.

usage: wayland_cover.py VIBRANO_BINARY
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

from window_session import (PANEL_GREY, PANEL_SIZE, Failure, die_with_parent, end, panel_at,
                            pixels, wait_for)

SKIPPED = 77
OUTPUT_SIZE = (1024, 768)
SOCKET = "vibrano-test"
START_TIMEOUT = 20  # seconds; only to keep a broken start from hanging
COVER_TIMEOUT = 60


class CannotStart(Exception):
    pass


def read_png(path):
    """Returns (width, height, rows top-down as bytes of 8-bit RGB or RGBA, bytes a pixel)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path.name} is not a PNG file")
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    header = dict(chunks)[b"IHDR"]
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise Failure(f"{path.name}: depth {depth}, colour type {colour_type}, interlace "
                      f"{interlace}; expected 8-bit RGB or RGBA, not interlaced")
    step = 3 if colour_type == 2 else 4
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * step
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, line, above, step)
        rows.append(bytes(line))
        above = line
    return width, height, rows, step


def unfilter(kind, line, above, step):
    """Undoes one of PNG's five row filters, in place: none, sub, up, average, Paeth."""
    if kind == 1:
        for i in range(step, len(line)):
            line[i] = (line[i] + line[i - step]) & 255
    elif kind == 2:
        line[:] = bytes((a + b) & 255 for a, b in zip(line, above))
    elif kind == 3:
        for i in range(len(line)):
            line[i] = (line[i] + ((line[i - step] if i >= step else 0) + above[i]) // 2) & 255
    elif kind == 4:
        for i in range(len(line)):
            left, up = (line[i - step], above[i]) if i >= step else (0, above[i])
            up_left = above[i - step] if i >= step else 0
            guess = left + up - up_left
            to_left, to_up, to_up_left = abs(guess - left), abs(guess - up), abs(guess - up_left)
            if to_left <= to_up and to_left <= to_up_left:
                nearest = left
            elif to_up <= to_up_left:
                nearest = up
            else:
                nearest = up_left
            line[i] = (line[i] + nearest) & 255


def grey_panel(rows, step):
    """The panel's (left, top, right, bottom) in pixels, right and bottom
    excluded: the rows that hold a run of grey at least half its width."""
    pixel = bytes(PANEL_GREY) + (b"\xff" if step == 4 else b"")
    run = pixel * (pixels(PANEL_SIZE[0]) // 2)
    found = []
    for y, row in enumerate(rows):
        at = row.find(run)
        while at >= 0 and at % step:
            at = row.find(run, at + 1)
        if at >= 0:
            left = at // step
            while left > 0 and row[(left - 1) * step:left * step] == pixel:
                left -= 1
            right = at // step
            while row[right * step:(right + 1) * step] == pixel:
                right += 1
            found.append((left, y, right))
    if not found:
        return None
    return min(f[0] for f in found), found[0][1], max(f[2] for f in found), found[-1][1] + 1


def edge_colours(rows, width, height, step):
    """Every colour on the output's four edges."""
    def at(x, y):
        return tuple(rows[y][x * step:x * step + 3])
    edge = [(x, y) for x in range(width) for y in (0, height - 1)]
    edge += [(x, y) for y in range(height) for x in (0, width - 1)]
    return {at(x, y) for x, y in edge}, at


def judge(shot):
    """What is wrong with the screen, or None when the window covers it as it should."""
    width, height, rows, step = read_png(shot)
    if (width, height) != OUTPUT_SIZE:
        return f"the screenshot is {width}x{height}, not the output's {OUTPUT_SIZE}"
    panel = grey_panel(rows, step)
    if not panel:
        return "no grey panel on the screen"
    left, top, right, bottom = panel
    colours, colour_at = edge_colours(rows, width, height, step)
    background = colour_at(left - 1, (top + bottom) // 2)  # the window's, beside the panel
    if colours != {background}:
        return (f"the output's edges show {sorted(colours)}, not only the window's background "
                f"{background}: the window does not cover the output")
    expected_size = (pixels(PANEL_SIZE[0]), pixels(PANEL_SIZE[1]))
    expected_at = panel_at(width, height)
    found = f"the panel is {right - left}x{bottom - top} at ({left}, {top})"
    if (right - left, bottom - top) != expected_size or (left, top) != expected_at:
        return (f"{found}, expected {expected_size[0]}x{expected_size[1]} at {expected_at} "
                f"(room left/right {left}/{width - right}, above/below {top}/{height - bottom})")
    return None


def start_weston(scratch, runtime):
    weston = shutil.which("weston")
    if not weston:
        raise CannotStart("weston is not installed")
    log = open(scratch / "weston.log", "wb")
    # --debug allows the screenshooter; --no-config keeps the user's weston.ini out.
    server = subprocess.Popen(
        [weston, "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}",
         f"--width={OUTPUT_SIZE[0]}", f"--height={OUTPUT_SIZE[1]}", "--idle-time=0",
         "--no-config", "--debug"],
        env=dict(os.environ, XDG_RUNTIME_DIR=str(runtime)), stdin=subprocess.DEVNULL,
        stdout=log, stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
    deadline = time.monotonic() + START_TIMEOUT
    while not (runtime / SOCKET).exists():
        if server.poll() is not None or time.monotonic() > deadline:
            end(server)
            tail = (scratch / "weston.log").read_text(errors="replace").strip().splitlines()[-8:]
            raise CannotStart("Weston did not open its socket:\n" + "\n".join(tail))
        time.sleep(0.05)
    return server


def play(binary, scratch):
    runtime = scratch / "runtime"
    runtime.mkdir(mode=0o700)
    server = start_weston(scratch, runtime)
    program = None
    try:
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QT_") and k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")}
        env.update(WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="wayland")
        program_log = scratch / "vibrano.log"
        with open(program_log, "wb") as log:
            program = subprocess.Popen([binary], cwd=scratch, env=env, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT,
                                       preexec_fn=die_with_parent)

        def still_running():
            if program.poll() is not None:
                raise Failure(f"vibrano ended with exit code {program.returncode}:\n"
                              + program_log.read_text(errors="replace"))

        verdicts = []

        def covered_twice():
            # Two screenshots in a row: the window stays as it settled.
            shots = scratch / f"shot{len(verdicts)}"
            shots.mkdir()
            taken = subprocess.run(["weston-screenshooter"], cwd=shots, env=env,
                                   capture_output=True, text=True, timeout=START_TIMEOUT)
            files = list(shots.glob("*.png"))
            if taken.returncode != 0 or not files:
                raise Failure(f"weston-screenshooter failed: {taken.stderr.strip()}")
            verdicts.append(judge(files[0]))
            return len(verdicts) >= 2 and verdicts[-1] is None and verdicts[-2] is None

        try:
            wait_for("the window covering the output", COVER_TIMEOUT, covered_twice, still_running)
        except Failure as problem:
            raise Failure(f"{problem}; last seen: {verdicts[-1] if verdicts else 'nothing'}")
    finally:
        end(program)
        end(server)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])

    def terminate(signum, _frame):  # a test timeout: Weston and the program are ended first
        raise Failure(f"interrupted by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)

    with tempfile.TemporaryDirectory(prefix="vibrano-wayland-") as scratch:
        try:
            play(binary, Path(scratch))
        except CannotStart as reason:
            print(f"SKIP: Weston cannot start here: {reason}")
            return SKIPPED
        except (Failure, OSError, subprocess.SubprocessError) as problem:
            print(f"FAIL: {problem}", file=sys.stderr)
            return 1
    width, height = OUTPUT_SIZE
    left, top = panel_at(width, height)
    print(f"PASS: the window covers Weston's {width}x{height} output; the panel is centred "
          f"with {top} px above it and {height - top - pixels(PANEL_SIZE[1])} below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
