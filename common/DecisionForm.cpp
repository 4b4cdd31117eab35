/*
 * Wires the shared controls to their handlers and turns each step command into a new CurrentStep
 * followed by the derived form's ShowCurrentStep. The three buttons call the handlers of the
 * matching menu items and then AfterStepButton, so that hook does not run for a menu choice. On a
 * resize the two panels are placed first, then the derived form lays out its own controls. Keys
 * typed into the input matrix are treated differently in the extremum row and in the rows above
 * it.
 */
#include "common/DecisionForm.h"

#include "common/KeyRules.h"
#include "common/MatrixGrid.h"
#include "common/StepScreen.h"
#include "platform/Application.h"

namespace {

constexpr int TopPanelHeight = 35;
constexpr int StatusHeight = 25;
constexpr int Margin = 5;

} // namespace

// Members are initialised in the order of their declaration, so StepMenu reads its name before
// description_ takes over the contents of the description.
TDecisionForm::TDecisionForm(Description description)
    : TForm("Form1", 600, 440), StepMenu(MainMenu1, description.stepMenuName, "&Opcije"),
      description_(std::move(description)) {
    // FormCreate is pure virtual and the derived part does not exist yet, so it cannot be called
    // here; the closure puts the call off until the event.
    OnCreate = [this] { FormCreate(); };
    OnResize = [this] {
        LayOutPanels();
        FormResize();
    };
    brakcija.OnChange = brstanja.OnChange = [this] { brakcijaChange(); };
    pocetno.OnKeyPress = [this](char32_t& Key) { pocetnoKeyPress(Key); };
    pocetno.OnKeyDown = [this](TKey& Key, TShiftState Shift) { pocetnoKeyDown(Key, Shift); };
    BindFileCommands();
    BindStepCommands();
}

void TDecisionForm::BindFileCommands() {
    New1.OnClick = [this] { New1Click(); };
    Open1.OnClick = [this] { Open1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    SaveAs1.OnClick = [this] { SaveAs1Click(); };
    Exit1.OnClick = Exit1Click;
}

void TDecisionForm::BindStepCommands() {
    nazad.OnClick = [this] { nazadClick(); };
    napred.OnClick = [this] { napredClick(); };
    konacno.OnClick = [this] { konacnoClick(); };
    Pocetno1.OnClick = [this] { Pocetno1Click(); };
    Napred1.OnClick = [this] { Napred1Click(); };
    Kraj1.OnClick = [this] { Kraj1Click(); };
}

void TDecisionForm::LayOutPanels() {
    SP.SetBounds({0, 0, ClientWidth(), TopPanelHeight});
    pomoc.SetBounds({0, ClientHeight() - StatusHeight, ClientWidth(), StatusHeight});
}

TRect TDecisionForm::GridArea() const {
    // A client area of 600 by 440 gives left 5, top 40, width 590 and height 370.
    return {Margin, TopPanelHeight + Margin, ClientWidth() - 2 * Margin,
            ClientHeight() - TopPanelHeight - StatusHeight - 2 * Margin};
}

void TDecisionForm::GoToStep(int step) {
    CurrentStep = step;
    ShowCurrentStep();
}

void TDecisionForm::Pocetno1Click() {
    GoToStep(StepInput);
}

void TDecisionForm::Napred1Click() {
    GoToStep(CurrentStep + 1);
}

void TDecisionForm::Kraj1Click() {
    GoToStep(description_.lastStep);
}

void TDecisionForm::nazadClick() {
    Pocetno1Click();
    AfterStepButton();
}

void TDecisionForm::napredClick() {
    Napred1Click();
    AfterStepButton();
}

void TDecisionForm::konacnoClick() {
    Kraj1Click();
    AfterStepButton();
}

void TDecisionForm::pocetnoKeyPress(char32_t& Key) {
    if (pocetno.Row() == ExtremumRow(pocetno)) {
        // Marks are switched, not typed: whatever the character, it is dropped and the mark
        // toggles.
        Key = NoCharacter;
        ToggleMark(pocetno);
    } else {
        FilterNumberKey(pocetno, Key);
    }
}

void TDecisionForm::pocetnoKeyDown(TKey& Key, TShiftState Shift) {
    MoveOnShiftArrow(pocetno, Key, Shift);
}

void TDecisionForm::Exit1Click() {
    TApplication::Terminate();
}
