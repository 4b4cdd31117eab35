/*
 * Computes and shows one step at a time. ShowStep scales the input into mali for every step but
 * the first, then sets the enabled states and view marks, and leaves one of the five grids
 * visible. Steps 3 and 4 each collect the row extremes from mali into pomocno themselves, so
 * neither relies on the other having run.
 */
#include "criteria/Steps.h"

#include "common/BestActions.h"
#include "common/MatrixGrid.h"
#include "criteria/Layouts.h"
#include "criteria/Method.h"

namespace criteria {
namespace {

void EnableControls(const StepControls& c, int step) {
    // Steps 1 and 2 leave the counts and the view open to change; steps 3 and 4 lock them.
    const bool beforeThirdMatrix = step < StepRowExtremes;
    EnableStepCommands(c, step != StepInput, step != StepResult, beforeThirdMatrix);
    c.Upomoc.SetEnabled(beforeThirdMatrix);
    c.Prosiren1.SetEnabled(beforeThirdMatrix);
    c.Uproscen1.SetEnabled(beforeThirdMatrix);
}

// Keeps the button and both menu items in agreement, whichever of them the user chose.
void SyncView(const StepControls& c, View view) {
    c.Upomoc.SetCaption(ViewName(view));
    c.Prosiren1.SetChecked(view == View::Extended);
    c.Uproscen1.SetChecked(view == View::Simplified);
}

void ShowGrid(const StepControls& c, TStringGrid& grid) {
    ShowOnly({&grid}, {&c.pocetno, &c.pomocno, &c.krajnje, &c.medju, &c.mali});
}

void ShowResultMessage(const TStringGrid& result, TPanel& status) {
    AnnounceResult(result, status, "  Po ovoj metodi ovo je resenje",
                   "  Ima vise akcija koje donose iste rezultate. ");
}

void ShowRowExtremes(const StepControls& c, View view, const Criterion& criterion) {
    // Needed in the extended view too, because the masking below compares against column 1 of
    // pomocno.
    CollectRowExtremes(c.mali, c.pomocno, criterion);
    MaskNonExtremeCells(c.mali, c.pomocno, c.medju);
    // Row 0 is the heading, so 4 rows mean 3 actions.
    const int actions = c.mali.RowCount() - 1;
    if (view == View::Extended)
        SetupThirdMatrixExtended(c.medju, actions);
    else
        SetupThirdMatrixSimple(c.pomocno, actions);
    c.pomoc.SetCaption(criterion.rowExtremesStatus);
    ShowGrid(c, view == View::Extended ? c.medju : c.pomocno);
}

void ShowResult(const StepControls& c, const Criterion& criterion) {
    // The extended third step never sizes pomocno, so its rows and labels are set here.
    c.pomocno.SetRowCount(c.mali.RowCount());
    LabelActions(c.pomocno);
    CollectRowExtremes(c.mali, c.pomocno, criterion);
    ListBestActions(c.pomocno, c.krajnje);
    // The message is based on krajnje, so ListBestActions must have filled it first.
    ShowResultMessage(c.krajnje, c.pomoc);
    SetupFourthMatrix(c.krajnje);
    ShowGrid(c, c.krajnje);
}

} // namespace

void ShowStep(const StepControls& c, int& CurrentStep, View view, const Criterion& criterion) {
    // A step outside 1 to 4 changes nothing.
    if (CurrentStep < StepInput || CurrentStep > StepResult)
        return;
    // Every later step starts from the input, because the counts can still change at step 2.
    const bool LinearizeOk = CurrentStep == StepInput || Linearize(c.pocetno, c.mali, criterion);
    if (!LinearizeOk) {
        CurrentStep = StepInput;
        return;
    }

    EnableControls(c, CurrentStep);
    SyncView(c, view);
    switch (CurrentStep) {
    case StepInput:
        c.pomoc.SetCaption(" Unos");
        ShowGrid(c, c.pocetno);
        break;
    case StepLinearized:
        c.pomoc.SetCaption(" Matrica linearizovanih koeficijenata");
        ShowGrid(c, c.mali);
        break;
    case StepRowExtremes:
        ShowRowExtremes(c, view, criterion);
        break;
    case StepResult:
        ShowResult(c, criterion);
        break;
    }
}

} // namespace criteria
