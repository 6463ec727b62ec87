#!/usr/bin/env python3
"""End-to-end test of the window's languages.

Starts the real binary on a private Xvfb server with the desktop's language
set as a desktop sets it (LANG, LANGUAGE) and with --language, presses REPORT
and reads the title of the window it opens from the X server: the report's
title is the language's own word. German from LANG=de_DE.UTF-8, French from
--language fr over a German desktop, Spanish as the first language of
LANGUAGE=it:es:de that the window speaks, and English where the desktop
speaks none of them (LANG=C). On a failure it shows the program's own stdout
and stderr.

usage: language_session.py VIBRANO_BINARY
"""

import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from user_session import ACTION_TIMEOUT, Session
from window_session import Failure, wait_for

NOT_SET = {"LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}
CASES = [  # what is asked, the program's arguments, its environment, REPORT's title
    ("LANG=de_DE.UTF-8", [], {**NOT_SET, "LANG": "de_DE.UTF-8"}, "BERICHT"),
    ("--language fr with LANG=de_DE.UTF-8", ["--language", "fr"],
     {**NOT_SET, "LANG": "de_DE.UTF-8"}, "BILAN"),
    ("LANGUAGE=it:es:de", [], {**NOT_SET, "LANGUAGE": "it:es:de", "LANG": "it_IT.UTF-8"},
     "INFORME"),
    ("LANG=C", [], {**NOT_SET, "LANG": "C"}, "REPORT"),
]


def report_title(session):
    """Starts the program, presses REPORT and returns the title of the one
    window of the titles asked for that opens."""
    session.start()
    at = session.button_places()
    titles = "|".join(title for _, _, _, title in CASES)

    def report_window():
        session.click("REPORT", at)
        return session.windows("--name", f"^({titles})$")
    window = wait_for("the report window opening after REPORT", ACTION_TIMEOUT, report_window,
                      session.ensure_running)[0]
    return session.xdotool("getwindowname", window).stdout.strip()


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])

    def terminate(signum, _frame):
        raise Failure(f"interrupted by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)

    failed = 0
    for asked, arguments, environment, expected in CASES:
        with tempfile.TemporaryDirectory(prefix="vibrano-language-") as scratch:
            session = Session(binary, Path(scratch), arguments, environment)
            try:
                title = report_title(session)
                if title != expected:
                    raise Failure(f"the report window is titled {title!r}, expected {expected!r}")
                print(f"PASS: {asked}: REPORT opens {title!r}")
            except (Failure, OSError, subprocess.SubprocessError) as problem:
                failed += 1
                print(f"FAIL: {asked}: {problem}", file=sys.stderr)
                session.stop()
                print(session.program_output(), file=sys.stderr)
            finally:
                session.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
