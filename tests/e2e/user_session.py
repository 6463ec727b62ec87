#!/usr/bin/env python3
"""End-to-end test of the vibrano program.

Starts the real binary on a private Xvfb server in a fresh working directory
and drives it with mouse clicks as a user would: RESET, SAVE (disabled by
RESET), RUN, about two seconds of running, STOP, SAVE, the graph's menu (by a right
click, then by the menu key) to save the run's data as CSV and the graph as
PNG through the file dialog, then RUN pressed thousands of times in a row and
one STOP, REPORT, QUIT. Checks that only the second SAVE writes Graph.bmp,
with the graph's size and the traces' colours, that the CSV is byte for byte
what vibrano-sim (beside the program) writes for as many steps, and that the
PNG and vibrano-sim's --graph are Graph.bmp's pixels, that the program lives
through the presses, that REPORT opens the "REPORT"
window once the runs have ended, owned by the main window (WM_TRANSIENT_FOR,
which keeps it above), that Ctrl+L opens the lab view, owned the same way,
and that QUIT ends the program with exit
code 0. On a failure it saves a screenshot (xwd, from x11-apps) and shows the
program's own stdout and stderr. The server is ended with SIGTERM and its
socket and lock file are removed if it left them.

usage: user_session.py VIBRANO_BINARY [DIRECTORY_FOR_FAILURE_SCREENSHOT]
"""

import collections
import os
import select
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from window_session import DPI, Failure, die_with_parent, end, panel_at, pixels, wait_for

SCREEN_SIZE = (1280, 1024)

# The main window's layout in twips; every position is relative to its container.
CONTROLS_AT = (120, 5640)  # inside the grey panel, the grey panel
BUTTON_BOX_AT = (8040, 510)  # inside the control panel
BUTTONS = {  # inside the button box: left, top, width, height
    "RESET": (120, 240, 1215, 375),
    "RUN": (1320, 240, 1575, 375),
    "STOP": (120, 600, 1215, 375),
    "QUIT": (1320, 600, 1560, 360),
    "SAVE": (120, 960, 1215, 375),
    "REPORT": (1320, 960, 1575, 375),
}
GRAPH_AT = (120, 2400)  # inside the grey panel
GRAPH_SIZE = (11175, 3015)

RED, BLUE, BLACK = (255, 0, 0), (0, 0, 255), (0, 0, 0)
AXIS_GREY, WHITE = (100, 100, 100), (255, 255, 255)
GRAPH_COLOURS = {"red x trace": RED, "blue v trace": BLUE, "black acceleration trace": BLACK,
                 "grey axis": AXIS_GREY, "white background": WHITE}

WINDOW_TIMEOUT = 20  # seconds; only to keep a broken run from hanging
ACTION_TIMEOUT = 10
# Each press of RUN during a run restarts it; this many once overflowed the stack.
RESTARTS = 2500
RESTARTS_TIMEOUT = 60


def button_centres(window_x, window_y, window_width, window_height):
    """The centres of the buttons, by caption, and of the graph, on the screen."""
    panel_left, panel_top = panel_at(window_width, window_height)
    box_x = window_x + panel_left + pixels(CONTROLS_AT[0]) + pixels(BUTTON_BOX_AT[0])
    box_y = window_y + panel_top + pixels(CONTROLS_AT[1]) + pixels(BUTTON_BOX_AT[1])
    centres = {name: (box_x + pixels(left) + pixels(width) // 2,
                      box_y + pixels(top) + pixels(height) // 2)
               for name, (left, top, width, height) in BUTTONS.items()}
    centres["graph"] = (window_x + panel_left + pixels(GRAPH_AT[0]) + pixels(GRAPH_SIZE[0]) // 2,
                        window_y + panel_top + pixels(GRAPH_AT[1]) + pixels(GRAPH_SIZE[1]) // 2)
    return centres


def start_xvfb(log, size=SCREEN_SIZE):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % size,
         "-dpi", str(DPI), "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
        preexec_fn=die_with_parent)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WINDOW_TIMEOUT
    try:
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise Failure("Xvfb did not report a display number (is Xvfb installed?)")
            number += chunk
    finally:
        os.close(read_end)
    return server, int(number.decode().strip())


def remove_server_files(number, pid):
    """Removes the socket and lock file of display `number` if its server (pid) left them."""
    lock = Path(f"/tmp/.X{number}-lock")
    try:
        owner = int(lock.read_text().strip())
    except (OSError, ValueError):
        owner = None
    if owner not in (None, pid):
        return  # another server has taken the number since
    for path in (Path(f"/tmp/.X11-unix/X{number}"), lock):
        path.unlink(missing_ok=True)


class Session:
    def __init__(self, binary, scratch, arguments=(), environment=None, screen_size=SCREEN_SIZE):
        """`arguments` go to the program; `environment` sets variables of its
        own (None removes one); the desktop speaks English unless it says."""
        self.binary = binary
        self.arguments = list(arguments)
        self.environment = {"LANGUAGE": "en", **(environment or {})}
        self.screen_size = screen_size
        self.scratch = scratch
        self.workdir = scratch / "work"
        self.workdir.mkdir()
        self.xvfb = None
        self.display_number = None
        self.program = None
        self.env = None
        self.program_logs = {"stdout": scratch / "vibrano.stdout",
                             "stderr": scratch / "vibrano.stderr"}

    def xdotool(self, *args, timeout=ACTION_TIMEOUT):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=timeout)

    def windows(self, *search):
        found = self.xdotool("search", "--onlyvisible", *search)
        return found.stdout.split() if found.returncode == 0 else []

    def program_output(self):
        """The program's own stdout and stderr, each under its name."""
        shown = []
        for name, path in self.program_logs.items():
            try:
                text = path.read_text(errors="replace").strip()
            except OSError:
                text = ""
            shown.append(f"vibrano's {name}:\n{text}" if text else f"vibrano's {name}: (empty)")
        return "\n".join(shown)

    def ensure_running(self):
        code = self.program.poll()
        if code is not None:
            raise Failure(f"vibrano ended unexpectedly with exit code {code}")

    def click(self, name, at, times=1, button=1):
        self.ensure_running()
        x, y = at[name]
        done = self.xdotool("mousemove", str(x), str(y),
                            "click", "--repeat", str(times), "--delay", "1", str(button),
                            timeout=ACTION_TIMEOUT if times == 1 else RESTARTS_TIMEOUT)
        if done.returncode != 0:
            raise Failure(f"xdotool could not click {name} at ({x}, {y}): {done.stderr.strip()}")

    def start(self, arguments=()):
        server_log = open(self.scratch / "xvfb.log", "wb")
        self.xvfb, self.display_number = start_xvfb(server_log, self.screen_size)
        runtime = self.scratch / "runtime"
        runtime.mkdir(mode=0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        self.env.update(DISPLAY=f":{self.display_number}", QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=str(runtime))
        for name, value in self.environment.items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value
        with open(self.program_logs["stdout"], "wb") as out, \
                open(self.program_logs["stderr"], "wb") as err:
            self.program = subprocess.Popen(
                [self.binary, *self.arguments, *arguments], cwd=self.workdir, env=self.env, stdin=subprocess.DEVNULL,
                stdout=out, stderr=err, preexec_fn=die_with_parent)

    def stop(self):
        """Ends the program, then the server; safe to call more than once."""
        end(self.program)
        end(self.xvfb)
        if self.xvfb:
            remove_server_files(self.display_number, self.xvfb.pid)

    def screenshot(self, directory):
        if not (self.xvfb and self.xvfb.poll() is None and directory):
            return
        target = Path(directory) / "e2e_failure.xwd"
        shot = subprocess.run(["xwd", "-root", "-silent", "-out", str(target)], env=self.env,
                              capture_output=True, timeout=ACTION_TIMEOUT)
        if shot.returncode == 0:
            print(f"screenshot at failure: {target} (convert with: convert xwd:{target} shot.png)")

    def key(self, *keys):
        done = self.xdotool("key", "--delay", "50", *keys)
        if done.returncode != 0:
            raise Failure(f"xdotool could not press {' '.join(keys)}: {done.stderr.strip()}")

    def save_from_graph_menu(self, at, entry, dialog, name, by_key=False):
        """Opens the graph's menu, chooses its entry-th entry and saves as
        `name` in the file dialog titled `dialog`; waits for the file."""
        if by_key:
            self.key("Menu")
        else:
            self.click("graph", at, button=3)
        time.sleep(0.5)  # the menu opening
        self.key(*["Down"] * entry, "Return")
        wait_for(f'the file dialog "{dialog}"', ACTION_TIMEOUT,
                 lambda: self.windows("--name", f"^{dialog}$"), self.ensure_running)
        time.sleep(0.5)  # the dialog taking the keyboard
        # The name field has the suggested name selected: typing replaces it.
        self.key("ctrl+a")
        done = self.xdotool("type", "--delay", "20", name)
        if done.returncode != 0:
            raise Failure(f"xdotool could not type {name}: {done.stderr.strip()}")
        self.key("Return")
        wait_for(f"{name} appearing after {dialog}", ACTION_TIMEOUT,
                 (self.workdir / name).exists, self.ensure_running)

    def owner_title(self, window):
        """The title of the window that `window` belongs to (its WM_TRANSIENT_FOR,
        by which a window manager keeps it above that one), or None."""
        def xprop(*args):
            found = subprocess.run(["xprop", *args], env=self.env, capture_output=True,
                                   text=True, timeout=ACTION_TIMEOUT)
            return found.stdout if found.returncode == 0 else ""
        owner = xprop("-id", window, "WM_TRANSIENT_FOR").split("#")
        if len(owner) != 2:
            return None
        title = xprop("-id", owner[1].strip(), "WM_NAME").split("=", 1)
        return title[1].strip().strip('"') if len(title) == 2 else None

    def button_places(self):
        """Waits for the main window to cover the screen; returns the centres
        of its buttons on the screen, by caption."""
        main = wait_for("the main window appearing", WINDOW_TIMEOUT,
                        lambda: self.windows("--class", "vibrano"), self.ensure_running)[0]
        geometry = dict(line.split("=", 1) for line in
                        self.xdotool("getwindowgeometry", "--shell", main).stdout.split())
        x, y, width, height = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        if (width, height) != SCREEN_SIZE:
            raise Failure(f"the main window is {width}x{height}, it should cover the "
                          f"{SCREEN_SIZE[0]}x{SCREEN_SIZE[1]} screen")
        return button_centres(x, y, width, height)

    def play(self):
        self.start()
        at = self.button_places()

        graph_file = self.workdir / "Graph.bmp"
        self.click("RESET", at)
        self.click("SAVE", at)  # RESET has disabled SAVE: this click must write nothing
        self.click("RUN", at)
        time.sleep(2)  # the user watches the run for a while
        self.click("STOP", at)
        if graph_file.exists():
            raise Failure("Graph.bmp was written while SAVE should be disabled (after RESET)")

        self.click("SAVE", at)
        wait_for("Graph.bmp appearing after SAVE", ACTION_TIMEOUT, graph_file.exists,
                 self.ensure_running)
        check_graph(graph_file)
        # The graph's menu: its second entry by a right click, its first by the
        # menu key once a click has put the focus on the graph.
        self.save_from_graph_menu(at, entry=2, dialog="Save data as CSV", name="run.csv")
        self.click("graph", at)
        self.save_from_graph_menu(at, entry=1, dialog="Save graph as", name="graph.png",
                                  by_key=True)
        check_against_runner(self.workdir, Path(self.binary).parent / "vibrano-sim")

        self.click("RUN", at, times=RESTARTS)
        self.click("STOP", at)
        # REPORT takes clicks again once every run has ended.
        def report_window():
            self.click("REPORT", at)
            return self.windows("--name", "^REPORT$")
        report = wait_for('a window titled "REPORT" appearing after REPORT', RESTARTS_TIMEOUT,
                          report_window, self.ensure_running)[0]
        owner = self.owner_title(report)
        if owner != "VIBRANO":
            raise Failure(f"the REPORT window belongs to {owner!r}, not to the main window "
                          "\"VIBRANO\": a desktop lets it fall behind the full-screen window")
        # Ctrl+L opens the lab view of the latest run, owned by the main window too.
        self.click("graph", at)
        self.key("ctrl+l")
        lab = wait_for('a window titled "VIBRANO lab view" appearing after Ctrl+L', ACTION_TIMEOUT,
                       lambda: self.windows("--name", "^VIBRANO lab view$"),
                       self.ensure_running)[0]
        owner = self.owner_title(lab)
        if owner != "VIBRANO":
            raise Failure(f"the lab view belongs to {owner!r}, not to the main window \"VIBRANO\"")
        # Out of the way again, as a user would put it, so that QUIT can be clicked.
        self.xdotool("windowunmap", "--sync", lab)

        self.click("QUIT", at)
        try:
            code = self.program.wait(timeout=ACTION_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"vibrano was still running {ACTION_TIMEOUT} s after QUIT") from None
        if code != 0:
            raise Failure(f"vibrano ended with exit code {code} after QUIT, expected 0")


def read_bmp(path):
    """Returns (width, height, rows top-down as lists of (r, g, b))."""
    data = path.read_bytes()
    if data[:2] != b"BM" or len(data) < 54:
        raise Failure(f"{path.name} is not a BMP file (starts with {data[:2]!r})")
    pixel_offset, header_size = struct.unpack_from("<II", data, 10)
    width, height, _planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise Failure(f"{path.name}: unexpected {bits} bits per pixel, compression {compression}")
    masks = (0xFF0000, 0x00FF00, 0x0000FF)
    if compression == 3:  # bit fields: the masks follow the 40-byte header
        masks = struct.unpack_from("<III", data, 54)
    shifts = [(m & -m).bit_length() - 1 if m else 0 for m in masks]
    step = bits // 8
    stride = (width * bits + 31) // 32 * 4
    rows_stored = abs(height)
    if pixel_offset + stride * rows_stored > len(data):
        raise Failure(f"{path.name} is cut short: {len(data)} bytes")
    rows = []
    for stored in range(rows_stored):
        start = pixel_offset + stored * stride
        row = data[start:start + width * step]
        values = (int.from_bytes(row[i:i + step], "little") for i in range(0, len(row), step))
        rows.append([tuple((v & m) >> s for m, s in zip(masks, shifts)) for v in values])
    if height > 0:  # stored bottom-up
        rows.reverse()
    return width, rows_stored, rows


def same_pixels(a, b):
    """Whether two pictures have the same pixels, whatever their formats
    (ImageMagick's compare counts the pixels that differ)."""
    counted = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"],
                             capture_output=True, text=True, timeout=ACTION_TIMEOUT)
    return counted.returncode == 0 and counted.stderr.strip() == "0"


def check_against_runner(workdir, sim):
    """The CSV and the pictures the window wrote against vibrano-sim's for
    as many steps of the start values: the CSV byte for byte, the pictures
    pixel for pixel."""
    saved = (workdir / "run.csv").read_bytes()
    steps = saved.count(b"\n") - 2  # the header and the start come first
    if steps < 100:
        raise Failure(f"run.csv holds {steps} steps of a run of about two seconds")
    runner = subprocess.run([str(sim), "--steps", str(steps), "--graph", "runner.bmp"],
                            cwd=workdir, capture_output=True, timeout=ACTION_TIMEOUT)
    if runner.returncode != 0:
        raise Failure(f"vibrano-sim --steps {steps} failed: {runner.stderr.decode()}")
    if runner.stdout != saved:
        raise Failure(f"run.csv ({len(saved)} bytes) is not what vibrano-sim --steps {steps} "
                      f"writes ({len(runner.stdout)} bytes)")
    for picture in ("graph.png", "runner.bmp"):
        if not same_pixels(workdir / picture, workdir / "Graph.bmp"):
            raise Failure(f"{picture} does not have Graph.bmp's pixels")


def check_graph(path):
    width, height, rows = read_bmp(path)
    expected = (pixels(GRAPH_SIZE[0]), pixels(GRAPH_SIZE[1]))
    if (width, height) != expected:
        raise Failure(f"{path.name} is {width}x{height} pixels, expected {expected[0]}x{expected[1]}")
    counts = collections.Counter(colour for row in rows for colour in row)
    missing = [name for name, colour in GRAPH_COLOURS.items() if colour not in counts]
    if missing:
        common = ", ".join(f"{c} x{n}" for c, n in counts.most_common(8))
        raise Failure(f"{path.name} lacks the {', '.join(missing)}; its commonest colours: {common}")
    # The run starts at the start displacement, the largest of the run: the red
    # trace begins at the top left of the graph.
    red_rows = [y for y, row in enumerate(rows) if RED in row[:4]]
    if not red_rows or min(red_rows) > height // 10:
        raise Failure(f"{path.name}: the red trace does not begin at the top left "
                      f"(red rows in the first columns: {red_rows[:10]})")


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    screenshot_dir = sys.argv[2] if len(sys.argv) == 3 else None

    def terminate(signum, _frame):
        raise Failure(f"interrupted by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)

    with tempfile.TemporaryDirectory(prefix="vibrano-e2e-") as scratch:
        session = Session(binary, Path(scratch))
        try:
            session.play()
        except (Failure, OSError, subprocess.SubprocessError) as problem:
            print(f"FAIL: {problem}", file=sys.stderr)
            session.screenshot(screenshot_dir)
            session.stop()  # first, so that whatever it prints at its end is shown too
            print(session.program_output(), file=sys.stderr)
            return 1
        finally:
            session.stop()
    print(f"PASS: RESET, SAVE (refused), RUN, STOP, SAVE (Graph.bmp checked), the graph's menu "
          f"(run.csv and graph.png checked against vibrano-sim), RUN {RESTARTS} "
          "times and STOP, REPORT and QUIT work on a real X server")
    return 0


if __name__ == "__main__":
    sys.exit(main())
