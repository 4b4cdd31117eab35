// What every step machine does to the window when it comes to a step.
#pragma once

#include "platform/Control.h"

#include <initializer_list>

inline constexpr int StepInput = 1;

// Works on either program's StepControls.
void EnableStepCommands(const auto& controls, bool back, bool forward, bool counts) {
    controls.nazad.SetEnabled(back);
    controls.Pocetno1.SetEnabled(back);
    controls.napred.SetEnabled(forward);
    controls.Napred1.SetEnabled(forward);
    controls.konacno.SetEnabled(forward);
    controls.Kraj1.SetEnabled(forward);
    controls.brakcija.SetEnabled(counts);
    controls.brstanja.SetEnabled(counts);
}

// Shows some of the controls and hides the rest. If a hidden one had the keyboard focus, the first
// one shown takes it over; left to itself it would land on a spin edit, where Down deletes a row.
void ShowOnly(std::initializer_list<TControl*> shown, std::initializer_list<TControl*> all);
