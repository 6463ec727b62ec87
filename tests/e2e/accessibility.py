"""The real vibrano as a screen reader sees it: on Xvfb, with the session bus
this test runs in (dbus-run-session) and the accessibility bus and registry
(at-spi2-core), it walks the window's tree and prints it, checks the names
and roles of the controls, presses RUN and then STOP through the buttons'
actions, and reads where the run stopped from the values' names and the
graph's description. While the run goes, the reader is told nothing of it.
Last, REPORT's summary is read from its window, and QUIT's action ends the
program with 0.

Exits 77 (skipped) when the accessibility bus cannot start here.

Usage: dbus-run-session -- /usr/bin/python3 accessibility.py VIBRANO
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from user_session import remove_server_files, start_xvfb
from window_session import Failure, die_with_parent, end, wait_for

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_TIMEOUT = 20
RUN_SECONDS = 1.5
SKIPPED = 77

# Each control by its role and the name a reader hears.
EXPECTED = [
    ("push button", "RUN"), ("push button", "STOP"), ("push button", "RESET"),
    ("push button", "SAVE"), ("push button", "REPORT"), ("push button", "QUIT"),
    ("text", "Mass, in kilograms"), ("text", "Spring constant k, in newtons per metre"),
    ("text", "Initial displacement xo, in metres"),
    ("text", "Initial velocity vo, in metres per second"),
    ("combo box", "no friction "),
    ("label", "x, no value"), ("label", "v, no value"),
    ("label", "acceleration, no value"), ("label", "t, no value"),
    ("animation", "Strip: the mass on its track"),
    ("chart", "Graph of x, v and acceleration against time"),
]
# What a reader hears of a changing text: only the stop may send these.
RESULT_EVENTS = ("object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:text-changed")


class Skip(Exception):
    pass


def start_bus(env, log):
    """The accessibility bus, announced on the session bus as org.a11y.Bus."""
    if not os.access(BUS_LAUNCHER, os.X_OK):
        raise Skip(f"{BUS_LAUNCHER} is missing (at-spi2-core)")
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                preexec_fn=die_with_parent)

    def announced():
        if launcher.poll() is not None:
            raise Skip(f"the accessibility bus launcher ended with {launcher.returncode}")
        asked = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True)
        return asked.returncode == 0
    try:
        wait_for("the accessibility bus", START_TIMEOUT, announced)
    except Failure as problem:
        end(launcher)
        raise Skip(str(problem))
    return launcher


def tree_lines(node, depth=0):
    lines = [f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}"
             + (f" -- {node.description}" if node.description else "")]
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            lines += tree_lines(child, depth + 1)
    return lines


def controls(node, found=None):
    """Every node under `node`, by (role, name); the first of each."""
    found = {} if found is None else found
    found.setdefault((node.getRoleName(), node.name), node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            controls(child, found)
    return found


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        raise Failure(f"{button.name} offers no Press action, only {names}")
    actions.doAction(names.index("Press"))


def pump(seconds):
    """Lets the reader's events in for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def by_role(found, role):
    return {name: node for (r, name), node in found.items() if r == role}


def check(binary, scratch):
    log = open(scratch / "servers.log", "wb")
    xvfb, number = start_xvfb(log)
    launcher = program = None
    try:
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        runtime = scratch / "runtime"
        runtime.mkdir(mode=0o700)
        env.update(DISPLAY=f":{number}", XDG_RUNTIME_DIR=str(runtime))
        launcher = start_bus(env, log)
        os.environ.update(DISPLAY=env["DISPLAY"], XDG_RUNTIME_DIR=env["XDG_RUNTIME_DIR"])
        import pyatspi  # connects to the accessibility bus as it loads

        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = subprocess.Popen([binary], cwd=scratch, env=program_env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   preexec_fn=die_with_parent)
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            desktop.childCount
        except Exception as problem:  # the registry's own errors, of several kinds
            raise Skip(f"the accessibility registry does not answer: {problem}")

        def window():
            if program.poll() is not None:
                raise Failure(f"vibrano ended with {program.returncode}")
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "org.vibrano.Vibrano" and app.childCount:
                    found = controls(app)
                    if ("push button", "RUN") in found:
                        return app
            return None
        app = wait_for("vibrano's window in the accessibility tree", START_TIMEOUT, window)
        print("The main window as a screen reader sees it:")
        print("\n".join(tree_lines(app)))

        found = controls(app)
        missing = [c for c in EXPECTED if c not in found]
        if missing:
            raise Failure(f"not in the tree: {missing}")
        unnamed = [role for (role, name) in found
                   if role in ("push button", "text", "label", "chart", "animation") and not name]
        if unnamed:
            raise Failure(f"controls without a name: {unnamed}")

        told = []
        pyatspi.Registry.registerEventListener(
            lambda event: told.append((event.type, event.source.name)), *RESULT_EVENTS)
        pump(0.5)
        told.clear()
        press(found[("push button", "RUN")])
        pump(RUN_SECONDS)
        labels = by_role(controls(app), "label")
        if "x, no value" not in labels:
            raise Failure(f"the values' names changed during the run: {sorted(labels)}")
        if told:
            raise Failure(f"the reader was told of the run while it went: {told[:10]}")
        press(found[("push button", "STOP")])
        pump(1.0)
        after = controls(app)
        labels = by_role(after, "label")
        values = {}
        for quantity, unit in (("x", "metres"), ("v", "metres per second"),
                               ("acceleration", "metres per second squared"), ("t", "seconds")):
            pattern = re.compile(rf"{quantity}, (-?\d+\.\d) {unit}$")
            named = [m for m in map(pattern.match, labels) if m]
            if not named:
                raise Failure(f"no value of {quantity} after STOP among {sorted(labels)}")
            values[quantity] = float(named[0].group(1))
        graph = by_role(after, "chart")["Graph of x, v and acceleration against time"]
        strip = by_role(after, "animation")["Strip: the mass on its track"]
        print(f"After STOP: {sorted(n for n in labels if ', ' in n and n[0] in 'xvat')}")
        print(f"The strip: {strip.description}")
        print(f"The graph: {graph.description}")
        if not values["t"] >= RUN_SECONDS - 0.5:
            raise Failure(f"the run stopped at t = {values['t']} s, after {RUN_SECONDS} s")
        if "Largest x: 1.00 metres at 0.00 seconds." not in graph.description:
            raise Failure(f"the graph does not tell the run's largest x: {graph.description}")
        if "metres" not in strip.description:
            raise Failure(f"the strip does not tell where the ball is: {strip.description}")
        # The names and descriptions of the values, the strip and the graph, once each.
        results = {name for kind, name in told if kind.startswith("object:property-change")}
        wanted = {f"x, {values['x']:.1f} metres", "Graph of x, v and acceleration against time",
                  "Strip: the mass on its track"}
        if not wanted <= results:
            raise Failure(f"the stop told the reader of {sorted(results)}, not of {wanted}")
        print(f"The reader was told {len(told)} changes at the stop, none during the run")

        # REPORT's window: its texts are its labels' names.
        press(found[("push button", "REPORT")])

        def report():
            for (role, name), node in controls(app).items():
                if role == "label" and name.startswith("amplitude = "):
                    return node
            return None
        summary = wait_for("the REPORT window's summary", START_TIMEOUT, report)
        print(f"REPORT: {summary.name!r} -- {summary.description}")
        if "period = " not in summary.name or not summary.description:
            raise Failure(f"REPORT's summary reads {summary.name!r} / {summary.description!r}")

        # QUIT's action ends the program as its click does, cleanly.
        press(found[("push button", "QUIT")])
        try:
            code = program.wait(timeout=START_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("QUIT's action did not end the program")
        if code != 0:
            raise Failure(f"vibrano ended with {code} after QUIT")
    finally:
        end(program)
        end(launcher)
        end(xvfb)
        remove_server_files(number, xvfb.pid)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("SKIP: no session bus (run under dbus-run-session)")
        return SKIPPED

    def terminate(signum, _frame):
        raise Failure(f"interrupted by signal {signum}")
    signal.signal(signal.SIGTERM, terminate)
    with tempfile.TemporaryDirectory(prefix="vibrano-a11y-") as scratch:
        try:
            check(os.path.abspath(sys.argv[1]), Path(scratch))
        except Skip as reason:
            print(f"SKIP: {reason}")
            return SKIPPED
        except (Failure, OSError, subprocess.SubprocessError) as problem:
            print(f"FAIL: {problem}", file=sys.stderr)
            log = Path(scratch) / "servers.log"
            if log.exists():
                print(log.read_text(errors="replace")[-3000:], file=sys.stderr)
            return 1
    print("PASS: names and roles, RUN and STOP by their actions, the results at the stop only, "
          "REPORT read, QUIT")
    return 0


if __name__ == "__main__":
    sys.exit(main())
