#include "criteria/maximax.h"

#include "criteria/A.h"

int main() {
    return criteria::ProgramMain(criteria::Maximax);
}
