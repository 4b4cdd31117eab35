// The step machine: what is computed, enabled and shown at each of the five steps.
#pragma once

#include "common/StepScreen.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"

namespace weighting {

inline constexpr int StepLinearized = 2;
inline constexpr int StepWeighted = 3;
inline constexpr int StepRowSums = 4;
inline constexpr int StepResult = 5;

struct StepControls {
    TStringGrid &pocetno, &tezine, &pomocno, &krajnje, &pomtez;
    TSpeedButton &nazad, &napred, &konacno;
    TSpinEdit &brakcija, &brstanja;
    TPanel &uvek, &pomoc;
    TMenuItem &Pocetno1, &Napred1, &Kraj1;
};

// Steps 2 and 5 start from the input; steps 3 and 4 go on with the work grid of the step before.
// A step that fails sets CurrentStep back to 1, so that none works on a half-computed matrix.
void ShowStep(const StepControls& c, int& CurrentStep);

} // namespace weighting
