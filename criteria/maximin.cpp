/*
 * Starts the shared program with the rule that takes row minima.
 */
#include "criteria/maximin.h"

#include "criteria/A.h"

int main(int argc, char** argv) {
    return criteria::ProgramMain(criteria::Maximin, argc, argv);
}
