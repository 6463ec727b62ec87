#!/usr/bin/env python3
"""The window zoomed to fit a projector's screen, and following its size.

Starts the real program with --zoom fit on a private 1920x1080 Xvfb and reads
the screen with ImageMagick's import. The grey panel must be as large as the
screen takes it below the title: centred across, the title's dark letters
above it, all of it on the screen, and filling the screen's height or width
to within a hundredth of the factor. The screen is then made 1280x1024 with
xrandr (a bare server: no window manager resizes the window), and the same
must hold there.

usage: zoom_fit.py VIBRANO_BINARY
"""

import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from user_session import Session
from wayland_cover import grey_panel, read_png
from window_session import PANEL_SIZE, Failure, pixels, wait_for

SCREENS = [(1920, 1080), (1280, 1024)]
TIMEOUT = 20  # seconds; only to keep a broken run from hanging
# A hundredth more of the factor, in pixels: what a fitted panel may leave.
SPARE = (pixels(PANEL_SIZE[0]) // 100 + 1, pixels(PANEL_SIZE[1] + 600) // 100 + 1)


def shot(session, path):
    """The screen as (width, height, rows, bytes a pixel)."""
    taken = subprocess.run(["import", "-window", "root", f"PNG24:{path}"], env=session.env,
                           capture_output=True, timeout=TIMEOUT)
    if taken.returncode != 0:
        raise Failure(f"import could not read the screen: {taken.stderr.decode().strip()}")
    return read_png(path)


def judge(screen, path):
    """What is wrong with the panel on the screen, or None."""
    width, height, rows, step = screen
    panel = grey_panel(rows, step)
    if not panel:
        return "no grey panel on the screen"
    left, top, right, bottom = panel
    found = f"the panel is {right - left}x{bottom - top} at ({left}, {top}) on {width}x{height}"
    if abs(left - (width - right)) > 1:
        return f"{found}: not centred across"
    if not (0 <= left and right <= width and 0 < top and bottom <= height):
        return f"{found}: not all of it on the screen"
    if width - (right - left) > SPARE[0] and height - bottom > SPARE[1]:
        return f"{found}: the screen would take it larger"
    if not any(max(rows[y][x * step:x * step + 3]) < 64 for y in range(top) for x in range(width)):
        return f"{found}: no title's letters above it"
    return None


def play(binary, scratch):
    session = Session(binary, scratch, ["--zoom", "fit"], screen_size=SCREENS[0])
    try:
        session.start()
        for number, (width, height) in enumerate(SCREENS):
            if number:
                mode = f"{width}x{height}"
                for args in (["--newmode", mode, "109", str(width), str(width + 88),
                              str(width + 216), str(width + 432), str(height), str(height + 3),
                              str(height + 10), str(height + 39)],
                             ["--addmode", "screen", mode], ["--output", "screen", "--mode", mode]):
                    done = subprocess.run(["xrandr", *args], env=session.env,
                                          capture_output=True, timeout=TIMEOUT)
                    if done.returncode != 0:
                        raise Failure(f"xrandr {' '.join(args)}: {done.stderr.decode().strip()}")
            path = scratch / f"screen{number}.png"
            problems = []

            def fitted():
                session.ensure_running()
                screen = shot(session, path)
                problems[:] = [judge(screen, path)]
                return screen[:2] == (width, height) and problems[0] is None
            try:
                wait_for(f"the panel fitted to {width}x{height}", TIMEOUT, fitted)
            except Failure:
                raise Failure(problems[0] if problems and problems[0] else
                              f"the screen did not become {width}x{height}") from None
    except Failure:
        print(session.program_output(), file=sys.stderr)
        raise
    finally:
        session.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])

    def terminate(signum, _frame):  # a test timeout: the server and the program are ended first
        raise Failure(f"interrupted by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)

    with tempfile.TemporaryDirectory(prefix="vibrano-zoom-") as scratch:
        try:
            play(binary, Path(scratch))
        except (Failure, OSError, subprocess.SubprocessError) as problem:
            print(f"FAIL: {problem}", file=sys.stderr)
            return 1
    print("PASS: --zoom fit fills " + " and then ".join(f"{w}x{h}" for w, h in SCREENS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
