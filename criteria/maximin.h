#pragma once

#include "common/ArgExtremum.h"
#include "criteria/Criterion.h"

namespace criteria {

// The pessimist's rule: judge each action by its worst outcome.
inline constexpr Criterion Maximin{
    .title = "MAXIMIN",
    .icon = "maximin",
    .rowExtreme = ArgMinAcrossRow,
    .rowExtremesStatus = " Minimalne vrednosti u redu ",
    .failedColumnAdvice = " . Molim vas proverite sta ste uneli",
};

} // namespace criteria
