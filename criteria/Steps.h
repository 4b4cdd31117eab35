// The step machine: what is computed, enabled and shown at each of the four steps.
#pragma once

#include "common/StepScreen.h"
#include "criteria/Criterion.h"
#include "platform/Button.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/SpinEdit.h"

namespace criteria {

inline constexpr int StepLinearized = 2;
inline constexpr int StepRowExtremes = 3;
inline constexpr int StepResult = 4;

// How the third matrix is shown: each extreme in its own column, or all in one.
enum class View { Simplified = 0, Extended = 1 };

inline const char* ViewName(View view) {
    return view == View::Extended ? "Prosiren" : "Uproscen";
}

struct StepControls {
    TStringGrid &pocetno, &mali, &pomocno, &medju, &krajnje;
    TSpeedButton &nazad, &napred, &konacno;
    TButton& Upomoc;
    TSpinEdit &brakcija, &brstanja;
    TPanel& pomoc;
    TMenuItem &Pocetno1, &Napred1, &Kraj1, &Prosiren1, &Uproscen1;
};

// If the input cannot be linearised, the screen stays as it is and CurrentStep goes back to 1.
void ShowStep(const StepControls& c, int& CurrentStep, View view, const Criterion& criterion);

} // namespace criteria
