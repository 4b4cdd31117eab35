/*
 * Draws one step of the method on the shared controls: the grids that show, their contents, the
 * caption and the enabled commands. ShowLinearized fills pomocno, and ShowWeighted and ShowRowSums
 * each change what the step before left there, while ShowResult starts again from the input.
 * ShowStep picks the step and turns a failure into a return to the input.
 */
#include "weighting/Steps.h"

#include "common/LinearizeColumn.h"
#include "common/MatrixGrid.h"
#include "platform/ErrorBox.h"
#include "weighting/Layouts.h"
#include "weighting/Method.h"

#include <array>

namespace weighting {
namespace {

void SwitchTo(const StepControls& c, int step, std::initializer_list<TControl*> shown) {
    EnableStepCommands(c, step != StepInput, step != StepResult, step == StepInput);
    ShowOnly(shown, {&c.pocetno, &c.pomocno, &c.krajnje, &c.tezine, &c.pomtez, &c.uvek});
}

void ShowInput(const StepControls& c) {
    SwitchTo(c, StepInput, {&c.pocetno, &c.tezine, &c.uvek});
    c.pomoc.SetCaption("  Pocetne matrice");
}

void CopyMarks(const TStringGrid& matrix, TStringGrid& work) {
    const int marks = ExtremumRow(matrix);
    for (int col = 1; col < matrix.ColCount(); ++col)
        work.SetCell(col, marks, matrix.Cell(col, marks));
}

void ShowLinearized(const StepControls& c) {
    SwitchTo(c, StepLinearized, {&c.pomocno, &c.pomtez, &c.uvek});
    NormalizeWeights(c.tezine, c.pomtez);
    LinearizeMatrix(c.pocetno, c.pomocno);
    // Needs the size that LinearizeMatrix has just given pomocno, marks row included.
    CopyMarks(c.pocetno, c.pomocno);
    LabelMatrix(c.pomocno);
    LayOutWeights(c.pomtez);
    c.pomocno.SetCell(0, 0, "L Matrica");
    c.pomtez.SetCell(0, 0, "N Matrica");
    c.pomoc.SetCaption("  Linearizovana matrica i normalizovani vektor tezinskih koeficijenata");
}

void ShowWeighted(const StepControls& c) {
    SwitchTo(c, StepWeighted, {&c.pomocno});
    WeightMatrix(c.pomocno, c.pomtez);
    c.pomocno.SetCell(0, 0, "TN Matrica");
    c.pomoc.SetCaption("  Tezinski normalizovana matrica");
}

void ShowRowSums(const StepControls& c) {
    SwitchTo(c, StepRowSums, {&c.pomocno});
    SumRows(c.pomocno);
    c.pomocno.SetCell(0, 0, "");
    c.pomoc.SetCaption("  Konacni vektor medjurezultata");
}

void ShowResult(const StepControls& c) {
    // Recomputes everything from the input, so the result does not depend on which steps were
    // shown before.
    NormalizeWeights(c.tezine, c.pomtez);
    LinearizeMatrix(c.pocetno, c.pomocno);
    WeightMatrix(c.pomocno, c.pomtez);
    SumRows(c.pomocno);
    LabelActions(c.pomocno);
    ListBestActions(c.pomocno, c.krajnje, c.pomoc);
    LabelResultGrid(c.krajnje);
    SwitchTo(c, StepResult, {&c.krajnje, &c.pomocno});
    if (c.pomocno.Focused()) // The result covers it.
        c.krajnje.SetFocus();
}

// False, with the screen unchanged, if the step needs weights and there are none.
bool DrawStep(const StepControls& c, int step) {
    // Only these two steps normalise the weights, and the check comes before they touch the
    // screen.
    if ((step == StepLinearized || step == StepResult) && !WeightsEntered(c.tezine))
        return false;
    constexpr std::array steps{ShowInput, ShowLinearized, ShowWeighted, ShowRowSums, ShowResult};
    // Steps count from 1, the array from 0.
    steps.at(step - 1)(c);
    return true;
}

void ReturnToInput(const StepControls& c, int& CurrentStep) {
    CurrentStep = StepInput;
    ShowInput(c);
}

} // namespace

void ShowStep(const StepControls& c, int& CurrentStep) {
    if (CurrentStep < StepInput || CurrentStep > StepResult)
        return;
    try {
        // A refused step has drawn nothing, so only the number goes back.
        if (!DrawStep(c, CurrentStep))
            CurrentStep = StepInput;
    } catch (const ColumnError& error) {
        // The input is drawn first, so that it stands behind the box for the user to check.
        ReturnToInput(c, CurrentStep);
        ShowErrorBox(FailedColumnText(error.col) + ". Molim vas proverite sta ste uneli.");
    } catch (...) {
        // Other errors also end on the input, then go on to the caller with their own text.
        ReturnToInput(c, CurrentStep);
        throw;
    }
}

} // namespace weighting
