#!/usr/bin/env python3
"""The launchers print nothing of the build's own when everything is built,
and the build's output when something is built.

Copies ./run, ./test and scripts/setup.sh into a scratch repository. A first
call of each, with a stand-in set-up, writes down the targets it names; the
scratch repository's CMake project then makes those targets (the program ./run
starts, from a script of its own), and the real set-up builds them with the
real cmake and ninja (ctest is a stand-in). Each launcher is called until
everything is built, then again: that call prints only what its program
prints. A changed source is built again, with the build's output.

usage: quiet_build.py REPOSITORY
"""

import shutil
import sys
import tempfile
from pathlib import Path

from callers_folder import launch, launch_with_output, make_scratch, verdict, write_script

SETUP = "scripts/setup.sh"
PROGRAM_OUTPUT = "the program's usage"
MAKING = "Making the program"

# The project's one file: the program, copied from program.sh, is what every
# target the launchers name makes; "all" is CMake's own.
PROJECT = """cmake_minimum_required(VERSION 3.22)
project(launcher_stand_in NONE)
add_custom_command(OUTPUT app/vibrano
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/program.sh app/vibrano
  DEPENDS program.sh COMMENT "%s" VERBATIM)
add_custom_target(program ALL DEPENDS app/vibrano)
""" % MAKING


def main():
    source = Path(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name).resolve()
        repository = make_scratch(scratch, source, ["run", "test"])
        named = set()
        for launcher in ["run", "test"]:
            named.update(launch(scratch, launcher, [])["setup.sh"])

        shutil.rmtree(repository / "build")
        shutil.copy2(source / SETUP, repository / SETUP)
        write_script(repository / "bin/ctest", 'echo "the tests\' report"\n')
        program = repository / "program.sh"
        write_script(program, f'echo "{PROGRAM_OUTPUT}"\n')
        (repository / "CMakeLists.txt").write_text(
            PROJECT + "".join(f"add_custom_target({target})\nadd_dependencies({target} program)\n"
                              for target in sorted(named - {"all"})))

        def check(launcher, args, expected, building):
            _, out, err = launch_with_output(scratch, launcher, args)
            said = out + err
            if building and MAKING not in said:
                problems.append(f"{launcher} built without showing it: {said!r}")
            if not building and (out, err) != (expected + "\n", ""):
                problems.append(f"{launcher} with everything built printed {said!r}, "
                                f"expected only {expected!r}")

        check("run", ["--help"], PROGRAM_OUTPUT, building=True)
        check("run", ["--help"], PROGRAM_OUTPUT, building=False)
        check("test", [], "the tests' report", building=False)
        program.write_text(program.read_text() + "# changed\n")
        check("test", [], "the tests' report", building=True)
        check("run", ["--help"], PROGRAM_OUTPUT, building=False)

    return verdict(problems, "the launchers are silent when everything is built, and show a build")


if __name__ == "__main__":
    sys.exit(main())
