"""A lesson opened as a double click opens it: the real vibrano started on a
private Xvfb server by the Exec line of the desktop entry, its %f the lesson's
path (a name with blanks, as a file manager passes it: one argument). The
lesson "Measure the period yourself" hides REPORT: a click where REPORT would
be opens no report window, and the setup saved with Ctrl+Shift+S is the
lesson's. A lesson that is not one opens the window at its defaults with a
message, and the reason on stderr.

Usage: lesson_session.py VIBRANO DESKTOP_ENTRY LESSON"""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from user_session import ACTION_TIMEOUT, WINDOW_TIMEOUT, Session
from window_session import Failure, wait_for

# What the lesson says of the setup, as the window saves it again.
EXPECTED = ["mass = 2", "k = 8", "x0 = 0.5", "v0 = 0", "friction = none",
            "report = hidden", "period = hidden", "title = Measure the period yourself"]


def double_click(entry, binary, path):
    """The command line a desktop makes of the entry's Exec for the file `path`."""
    exec_line = next(line.split("=", 1)[1] for line in Path(entry).read_text().splitlines()
                     if line.startswith("Exec="))
    words = shlex.split(exec_line)
    if words[0] != "vibrano" or words.count("%f") != 1:
        raise Failure(f"the desktop entry's Exec is {exec_line!r}: expected vibrano and one %f")
    return [path if word == "%f" else word for word in words[1:]]


def measure_it(binary, entry, lesson, scratch):
    session = Session(binary, scratch)
    try:
        path = session.workdir / "Measure it yourself.vibrano"
        shutil.copy(lesson, path)
        session.start(double_click(entry, binary, str(path)))
        at = session.button_places()
        session.click("RUN", at)
        time.sleep(1)
        session.click("STOP", at)
        session.click("REPORT", at)
        time.sleep(1)  # a report window would have appeared by now
        if session.windows("--name", "^REPORT$"):
            raise Failure("the lesson hides REPORT, but a click at its place opened it")
        session.key("ctrl+shift+s")
        wait_for('the file dialog "Save lesson"', ACTION_TIMEOUT,
                 lambda: session.windows("--name", "^Save lesson$"), session.ensure_running)
        time.sleep(0.5)  # the dialog taking the keyboard
        session.key("ctrl+a")
        session.xdotool("type", "--delay", "20", "again.vibrano")
        session.key("Return")
        saved = session.workdir / "again.vibrano"
        wait_for("again.vibrano appearing after Save lesson", ACTION_TIMEOUT, saved.exists,
                 session.ensure_running)
        lines = saved.read_text().splitlines()
        missing = [line for line in EXPECTED if line not in lines]
        if missing:
            raise Failure(f"the setup saved is not the lesson's: {missing} missing in {lines}")
    except (Failure, OSError, subprocess.SubprocessError):
        session.stop()
        print(session.program_output(), file=sys.stderr)
        raise
    session.stop()


def refused(binary, entry, scratch):
    session = Session(binary, scratch)
    try:
        path = session.workdir / "not a lesson.vibrano"
        path.write_bytes(b"vibrano-lesson = 1\nmass = 2\ncolour = red\n")
        session.start(double_click(entry, binary, str(path)))
        session.button_places()
        # The message box is titled as the main window is: two windows.
        wait_for("a message over the window", WINDOW_TIMEOUT,
                 lambda: len(session.windows("--name", "^VIBRANO$")) == 2, session.ensure_running)
    finally:
        session.stop()
    told = session.program_logs["stderr"].read_text()
    if 'line 3: unknown key "colour"' not in told:
        raise Failure(f"stderr does not give the line and the reason: {told!r}")


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary, entry, lesson = (os.path.abspath(a) for a in sys.argv[1:])

    def terminate(signum, _frame):
        raise Failure(f"interrupted by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)

    try:
        with tempfile.TemporaryDirectory(prefix="vibrano-lesson-e2e-") as scratch:
            (Path(scratch) / "a").mkdir()
            (Path(scratch) / "b").mkdir()
            measure_it(binary, entry, lesson, Path(scratch) / "a")
            refused(binary, entry, Path(scratch) / "b")
    except (Failure, OSError, subprocess.SubprocessError) as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        return 1
    print("PASS: a lesson double-clicked opens with its setup and without REPORT; "
          "a file that is no lesson is told in a message and on stderr")
    return 0


if __name__ == "__main__":
    sys.exit(main())
