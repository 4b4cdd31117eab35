#pragma once

#include "common/ArgExtremum.h"
#include "criteria/Criterion.h"

namespace criteria {

// The optimist's rule: judge each action by its best outcome.
inline constexpr Criterion Maximax{
    .title = "MAXIMAX",
    .icon = "maximax",
    .rowExtreme = ArgMaxAcrossRow,
    .rowExtremesStatus = " Maksimalne vrednosti u redu ",
    .failedColumnAdvice = ". Molim vas proverite sta ste uneli.",
};

} // namespace criteria
