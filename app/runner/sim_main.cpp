/*
 * Sets stdout to write raw bytes, then runs run_sim on the UTF-8 arguments.
 */
#include "app/runner/sim_platform.h"
#include "sim/sim_command.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    vibrano::write_stdout_as_bytes();
    return vibrano::run_sim(vibrano::program_arguments(argc, argv), stdout, stderr);
}
