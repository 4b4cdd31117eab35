/*
 * Hands the command line to ProgramMain and returns its exit code.
 */
#include "weighting/A.h"

int main(int argc, char** argv) {
    return weighting::ProgramMain(argc, argv);
}
