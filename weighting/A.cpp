/*
 * Connects the controls of the KUZ window to its steps and its document. A new or opened document
 * fills the input grids and then enters StepInput. ShowStep draws the step; it gets CurrentStep by
 * reference and may set it back. The layout depends on CurrentStep, so it is worked out again
 * after a step button as well as on resizing.
 */
#include "weighting/A.h"

#include "common/KeyRules.h"
#include "common/MatrixGrid.h"
#include "platform/Application.h"
#include "weighting/Layouts.h"
#include "weighting/Steps.h"

#include <algorithm>
#include <optional>

namespace weighting {

int ProgramMain(int argc, char** argv) {
    // The application comes first, since Qt widgets cannot be made without one.
    TApplication application(Title, "KUZ");
    TForm1 Form1(argc > 1 ? argv[1] : "");
    return application.Run(Form1);
}

TForm1::TForm1(const std::string& startUpDocument)
    : TDecisionForm({.title = Title,
                     .stepMenuName = "Opcije1",
                     .lastStep = StepResult,
                     .startUpDocument = startUpDocument}) {
    // Shares its place with tezine, so only one of the two may show at a time.
    pomtez.SetVisible(false);
    tezine.OnKeyPress = [this](char32_t& Key) { tezineKeyPress(Key); };
    tezine.OnKeyDown = [this](TKey& Key, TShiftState Shift) { tezineKeyDown(Key, Shift); };
}

void TForm1::FormCreate() {
    SaveAs1.SetEnabled(false);
    NameDocument(Untitled);
    if (!LoadStartUpDocument())
        return;
    SetUpGrids();
    GoToStep(StepInput);
    pocetno.SetFocus();
}

void TForm1::New1Click() {
    NameDocument(Untitled);
    SaveAs1.SetEnabled(true);
    // Both grids are emptied first, because SetUpGrids turns empty cells into "0".
    ClearMatrix();
    ClearValues(tezine);
    SetUpGrids();
    GoToStep(StepInput);
}

void TForm1::OpenDocument(const std::string& path) {
    if (LoadDocument(path))
        GoToStep(StepInput);
}

// A document of maximax or maximin ends after the matrix, and leaves the weights as they are.
void TForm1::ReadDocument(LineReader& reader) {
    // Reads every section before filling a grid, so that an error in the weights leaves the matrix
    // as it was.
    const MatrixSection matrix = ReadMatrixSection(reader);
    std::optional<GridSection> WeightsSection;
    if (!reader.AtEnd())
        WeightsSection = ReadGridSection(reader);

    FillMatrix(matrix);
    if (WeightsSection)
        FillGrid(tezine, *WeightsSection);
}

std::string TForm1::DocumentText() const {
    // The weights go last, where ReadDocument expects them.
    return TDecisionForm::DocumentText() + ToText(SectionOf(tezine));
}

void TForm1::SetUpGrids() {
    RebuildInputGrids(pocetno, tezine, brakcija, brstanja);
    LabelSecondMatrix(pomocno);
    LabelResultGrid(krajnje);
}

void TForm1::FormResize() {
    constexpr int RoomForWeights = 120;
    constexpr int Gap = 15;
    constexpr int HeadingHeight = 25;
    constexpr int WeightsHeight = 60;

    const TRect all = GridArea();
    // Of a height of 400 the matrix gets 280, the heading starts at 295 and the weights run from
    // 320 to 380. Below 120 the matrix shrinks to 0, not to a negative height.
    const TRect matrix{all.left, all.top, all.width, std::max(all.height - RoomForWeights, 0)};
    const TRect heading{all.left, matrix.top + matrix.height + Gap, all.width, HeadingHeight};
    const TRect weights{all.left, heading.top + heading.height, all.width, WeightsHeight};
    pocetno.SetBounds(matrix);
    tezine.SetBounds(weights);
    pomtez.SetBounds(weights);
    uvek.SetBounds(heading);
    // From the weighted step on no weights are shown, so this grid may take their room.
    pomocno.SetBounds(CurrentStep <= StepLinearized ? matrix : all);
    krajnje.SetBounds(all);
}

void TForm1::AfterStepButton() {
    FormResize();
}

void TForm1::brakcijaChange() {
    RebuildInputGrids(pocetno, tezine, brakcija, brstanja);
}

void TForm1::ShowCurrentStep() {
    ShowStep({pocetno, tezine, pomocno, krajnje, pomtez, nazad, napred, konacno, brakcija, brstanja,
              uvek, pomoc, Pocetno1, Napred1, Kraj1},
             CurrentStep);
}

void TForm1::tezineKeyPress(char32_t& Key) const {
    FilterNumberKey(tezine, Key);
}

void TForm1::tezineKeyDown(TKey& Key, TShiftState Shift) {
    MoveOnShiftArrow(tezine, Key, Shift);
}

} // namespace weighting
