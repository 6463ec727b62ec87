/*
 * Runs run_sim on the arguments QCoreApplication gathers, writing to stdout and stderr.
 */
#include "sim/sim_command.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return vibrano::run_sim(app.arguments(), stdout, stderr);
}
