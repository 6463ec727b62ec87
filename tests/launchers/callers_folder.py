#!/usr/bin/env python3
"""The launchers start their programs in the caller's working folder, so that
the window's SAVE writes Graph.bmp where the user started it.

Copies ./run, ./test and scripts/measure-realtime into a scratch repository
whose set-up, programs, ctest and Xvfb are stand-ins that write down the
folder they were started in and their arguments, calls each launcher from
another folder, and compares; the set-up writes down the targets it is asked
to build. Nothing is installed or built.

usage: callers_folder.py REPOSITORY
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# A stand-in program: writes its working folder and its arguments, one a line,
# into a file named after itself in $RECORDS.
RECORDING = 'printf "%s\\n" "$(pwd -P)" "$@" > "$RECORDS/$(basename "$0")"\n'

STAND_INS = {
    # Sourced: it must not exit. Writes down the targets it is asked to build.
    "scripts/setup.sh": 'printf "%s\\n" "$@" > "$RECORDS/setup.sh"\n',
    "build/app/vibrano": RECORDING,
    "build/app/vibrano-sim": RECORDING,
    "build/bench/vibrano-realtime-probe": RECORDING,
    "bin/ctest": RECORDING,
    # Reports display 99 on the descriptor it is given, then waits to be ended.
    "bin/Xvfb": "echo 99 >&3\nexec sleep 30\n",
}
LAUNCHERS = ["run", "test", "scripts/measure-realtime"]


def write_script(path, body):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("#!/usr/bin/env bash\n" + body)
    path.chmod(0o755)


def launch(scratch, launcher, args):
    """Calls the copied launcher from the caller's folder; returns what each
    stand-in wrote down, by name."""
    return launch_with_output(scratch, launcher, args)[0]


def launch_with_output(scratch, launcher, args):
    """As launch, and what the launcher printed on stdout and on stderr."""
    records = scratch / "records"
    shutil.rmtree(records, ignore_errors=True)
    records.mkdir()
    env = dict(os.environ, RECORDS=str(records),
               PATH=str(scratch / "repository" / "bin") + os.pathsep + os.environ["PATH"])
    done = subprocess.run([str(scratch / "repository" / launcher), *args], cwd=scratch / "caller",
                          env=env, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"{launcher} exited {done.returncode}: {done.stderr}")
    return ({p.name: p.read_text().splitlines() for p in records.iterdir()}, done.stdout,
            done.stderr)


def make_scratch(scratch, source, launchers):
    """Makes the caller's folder and the scratch repository in `scratch`: the
    launchers copied from `source`, every other file a stand-in. Returns the
    repository."""
    repository = scratch / "repository"
    (scratch / "caller").mkdir()
    for launcher in launchers:
        (repository / launcher).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / launcher, repository / launcher)
    for path, body in STAND_INS.items():
        write_script(repository / path, body)
    return repository


def verdict(problems, success):
    """Prints the problems found, or the success; returns the exit code."""
    for p in problems:
        print("FAIL " + p)
    if not problems:
        print("ok   " + success)
    return 1 if problems else 0


def main():
    source = Path(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name).resolve()
        repository = make_scratch(scratch, source, LAUNCHERS)
        caller = scratch / "caller"

        def expect(what, records, program, lines):
            got = records.get(program)
            if got != lines:
                problems.append(f"{what}: {program} wrote {got!r}, expected {lines!r}")

        args = ["--mass", "two words", ""]
        records = launch(scratch, "run", args)
        expect("./run", records, "vibrano", [str(caller), *args])
        # ./run builds only what it starts and what installing takes (the
        # programs and data/'s files, which the install tests build alone);
        # ./test builds everything.
        expect("./run", records, "setup.sh", ["installable"])

        (repository / "build/app/vibrano").unlink()
        expect("./run without the window", launch(scratch, "run", args), "vibrano-sim",
               [str(caller), *args])

        records = launch(scratch, "test", [])
        expect("./test", records, "ctest",
               [str(caller), "--test-dir", str(repository / "build"), "--output-on-failure"])
        expect("./test", records, "setup.sh", ["all"])

        expect("scripts/measure-realtime", launch(scratch, "scripts/measure-realtime", ["3"]),
               "vibrano-realtime-probe", [str(caller), "3"])

    return verdict(problems, "every launcher starts its program in the caller's folder")


if __name__ == "__main__":
    sys.exit(main())
