#include "criteria/maximin.h"

#include "criteria/A.h"

int main() {
    return criteria::ProgramMain(criteria::Maximin);
}
