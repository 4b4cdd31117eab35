/*
 * Starts the shared program with the rule that takes row maxima.
 */
#include "criteria/maximax.h"

#include "criteria/A.h"

int main(int argc, char** argv) {
    return criteria::ProgramMain(criteria::Maximax, argc, argv);
}
