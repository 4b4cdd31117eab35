/*
 * Makes the chosen controls visible before hiding the others, so the focus has somewhere to go.
 * The chosen list must not be empty.
 */
#include "common/StepScreen.h"

#include <algorithm>

void ShowOnly(std::initializer_list<TControl*> shown, std::initializer_list<TControl*> all) {
    for (TControl* control : shown)
        control->SetVisible(true);
    for (TControl* control : all) {
        if (std::ranges::count(shown, control) > 0)
            continue;
        if (control->Focused())
            (*shown.begin())->SetFocus();
        control->SetVisible(false);
    }
}
