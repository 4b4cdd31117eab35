/*
 * Builds the window for one criterion and runs it. Starting, clearing and opening a document lead
 * to ShowDocument, which goes back to the input step in the extended view. The view button and the
 * view menu both change ViewMode, then redraw through ShowCurrentStep, which hands the grids and
 * controls to ShowStep.
 */
#include "criteria/A.h"

#include "common/MatrixGrid.h"
#include "criteria/Layouts.h"
#include "platform/Application.h"

namespace criteria {

int ProgramMain(const Criterion& criterion, int argc, char** argv) {
    TApplication application(criterion.title, criterion.icon);
    TForm1 Form1(criterion, argc > 1 ? argv[1] : "");
    return application.Run(Form1);
}

TForm1::TForm1(const Criterion& criterion, const std::string& startUpDocument)
    : TDecisionForm({.title = criterion.title,
                     .stepMenuName = "Koraci1",
                     .lastStep = StepResult,
                     .startUpDocument = startUpDocument}),
      criterion_(criterion) {
    // Made after the inherited controls, the button would come after them in Tab order; this puts
    // it right behind brstanja.
    Upomoc.FollowInTabOrder(brstanja);
    Upomoc.OnClick = [this] { UpomocClick(); };
    Prosiren1.OnClick = [this] { Prosiren1Click(); };
    Uproscen1.OnClick = [this] { Uproscen1Click(); };
}

void TForm1::FormCreate() {
    NameDocument(Untitled);
    SaveAs1.SetEnabled(false);
    CurrentStep = StepInput;
    if (!LoadStartUpDocument())
        return;
    SetUpGrids();
    ShowDocument();
    pocetno.SetFocus();
}

void TForm1::New1Click() {
    NameDocument(Untitled);
    SaveAs1.SetEnabled(false);
    ClearMatrix();
    SetUpGrids();
    ShowDocument();
}

void TForm1::OpenDocument(const std::string& path) {
    SaveAs1.SetEnabled(true);
    if (LoadDocument(path))
        ShowDocument();
}

void TForm1::ShowDocument() {
    ViewMode = View::Extended;
    GoToStep(StepInput);
}

void TForm1::SetUpGrids() {
    BuildInputGrid(pocetno, brakcija, brstanja);
    SetupThirdMatrixExtended(pomocno, brakcija.Value());
    SetupFourthMatrix(krajnje);
}

// The five grids share one area, so visibility alone decides which is seen.
void TForm1::FormResize() {
    for (TStringGrid* grid : {&pocetno, &pomocno, &medju, &krajnje, &mali})
        grid->SetBounds(GridArea());
}

// The scaled and third matrices need no rebuilding here: their sizes are set again when a later
// step is computed.
void TForm1::brakcijaChange() {
    BuildInputGrid(pocetno, brakcija, brstanja);
}

void TForm1::ShowCurrentStep() {
    // CurrentStep goes by reference: if linearising fails at step 3, it is 1 on return.
    ShowStep({pocetno, mali, pomocno, medju, krajnje, nazad, napred, konacno, Upomoc, brakcija,
              brstanja, pomoc, Pocetno1, Napred1, Kraj1, Prosiren1, Uproscen1},
             CurrentStep, ViewMode, criterion_);
}

void TForm1::UpomocClick() {
    ViewMode = ViewMode == View::Extended ? View::Simplified : View::Extended;
    Upomoc.SetCaption(ViewName(ViewMode));
    ShowCurrentStep();
}

void TForm1::Prosiren1Click() {
    ChooseViewInMenu(View::Extended);
}

void TForm1::Uproscen1Click() {
    ChooseViewInMenu(View::Simplified);
}

// Sets both marks, so choosing one view also unchecks the other.
void TForm1::ChooseViewInMenu(View view) {
    ViewMode = view;
    Prosiren1.SetChecked(view == View::Extended);
    Uproscen1.SetChecked(view == View::Simplified);
    ShowCurrentStep();
}

} // namespace criteria
