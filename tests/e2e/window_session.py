"""What the end-to-end tests share: the main window's panel as the program lays
it out, and the handling of the processes a test starts (a display server, the
program) and waits for."""

import ctypes
import signal
import subprocess
import time

DPI = 96  # the servers are started with this resolution; Qt lays out in it
TWIPS_PER_INCH = 1440

# The grey panel that holds every control, in twips: centred across the
# window, with a third of the free height above it and two thirds below.
PANEL_SIZE = (11415, 7815)
PANEL_GREY = (128, 128, 128)


class Failure(Exception):
    pass


def pixels(twips):
    """Twips to pixels, rounded the way the program places each control."""
    return int(twips * DPI / TWIPS_PER_INCH + 0.5)


def twips(pixel_count):
    return int(pixel_count * TWIPS_PER_INCH / DPI + 0.5)


def panel_at(window_width, window_height):
    """The panel's top left corner in pixels, inside a window of this size."""
    left = (twips(window_width) - PANEL_SIZE[0]) // 2
    top = (twips(window_height) - PANEL_SIZE[1]) // 3
    return pixels(left), pixels(top)


def wait_for(what, timeout, probe, still_alive=None):
    """Polls probe() until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if still_alive:
            still_alive()
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not happen within {timeout} s")
        time.sleep(0.05)


def die_with_parent():
    # Runs in the child before exec: if the test is killed (a test timeout),
    # the server and the program go with it, the server still cleaning up.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def end(process, timeout=10):
    """Ends a process with SIGTERM and waits for it; SIGKILL only if it ignores that."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
