// The window of maximax and maximin: the shared skeleton, two more grids and the choice of view.
#pragma once

#include "common/DecisionForm.h"
#include "criteria/Steps.h"

namespace criteria {

class TForm1 : public TDecisionForm {
public:
    TForm1(const Criterion& criterion, const std::string& startUpDocument);

    // The view button, which names the view in force.
    TLabel L3{SP, "L3", 350, 10, "Prikaz:"};
    TButton Upomoc{SP, "Upomoc", {395, 5, 80, 25}, ViewName(View::Extended)};

    // The extended third matrix, and the second matrix.
    TStringGrid medju{*this, "medju", TGridEditing::Off, "III Matrica"};
    TStringGrid mali{*this, "mali", TGridEditing::Off, "II Matrica"};

    // The view menu: extended or simplified.
    TMenuItem N2{StepMenu, "N2", "-"};
    TMenu Prikaz1{StepMenu, "Prikaz1", "Pr&ikaz"};
    TMenuItem Prosiren1{Prikaz1, "Prosiren1", "&Prosiren"};
    TMenuItem Uproscen1{Prikaz1, "Uproscen1", "&Uproscen"};

    void OpenDocument(const std::string& path) override;

private:
    void FormCreate() override;
    void FormResize() override;
    void brakcijaChange() override;
    void New1Click() override;
    void ShowCurrentStep() override;

    void UpomocClick();
    void Prosiren1Click();
    void Uproscen1Click();

    void ChooseViewInMenu(View view);
    void SetUpGrids();
    void ShowDocument();

    Criterion criterion_;
    View ViewMode = View::Extended;
};

int ProgramMain(const Criterion& criterion, int argc, char** argv);

} // namespace criteria
