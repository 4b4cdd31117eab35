// The window of KUZ: the shared skeleton, and the weights below the matrix and in the document.
#pragma once

#include "common/DecisionForm.h"

namespace weighting {

inline constexpr const char* Title = "Velmorin";

class TForm1 : public TDecisionForm {
public:
    explicit TForm1(const std::string& startUpDocument);

    // The weights as typed, the heading above them, and the normalised weights.
    TStringGrid tezine{*this, "tezine", TGridEditing::On, "Vektor tezina"};
    TPanel uvek{*this, "uvek", " VEKTOR TEZINA"};
    TStringGrid pomtez{*this, "pomtez", TGridEditing::Off, "Normalizovani vektor tezina"};

    void OpenDocument(const std::string& path) override;

private:
    void FormCreate() override;
    void FormResize() override;
    void brakcijaChange() override;
    void New1Click() override;
    void ShowCurrentStep() override;
    void AfterStepButton() override;
    void ReadDocument(LineReader& reader) override;
    std::string DocumentText() const override;

    void tezineKeyPress(char32_t& Key) const;
    void tezineKeyDown(TKey& Key, TShiftState Shift);

    void SetUpGrids();
};

int ProgramMain(int argc, char** argv);

} // namespace weighting
