// The window that all three programs start from: the controls, menus and commands they share.
// Each program's TForm1 adds its own grids, lays them out and draws the steps.
#pragma once

#include "common/Document.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"

class TDecisionForm : public TForm {
public:
    static constexpr TSpinRange CountRange{2, 100};
    static constexpr int DefaultCount = 4;
    static constexpr TFileType DocumentType{.DefaultExt = "qen", .Filter = "Drumelik|*.qen"};

    // The top panel: back to the start, one step forward, to the end; the numbers of actions and
    // of states (the matrix's rows and columns).
    TPanel SP{*this, "SP", ""};
    TSpeedButton nazad{SP, "nazad", {5, 5, 25, 25}, TGlyph::Back, "Pocetno"};
    TSpeedButton napred{SP, "napred", {30, 5, 25, 25}, TGlyph::Forward, "Napred"};
    TSpeedButton konacno{SP, "konacno", {55, 5, 25, 25}, TGlyph::End, "Konacno"};
    TLabel L1{SP, "L1", 90, 10, "Br. Akcija"};
    TSpinEdit brakcija{SP, "brakcija", {150, 5, 50, 24}, CountRange, DefaultCount, "Br. Akcija"};
    TLabel l2{SP, "l2", 210, 10, "Br. Stanja"};
    TSpinEdit brstanja{SP, "brstanja", {270, 5, 50, 24}, CountRange, DefaultCount, "Br. Stanja"};

    // The status line; the input matrix, the work grid and the result.
    TPanel pomoc{*this, "pomoc", "  Unos"};
    TStringGrid pocetno{*this, "pocetno", TGridEditing::On, "Pocetna matrica"};
    TStringGrid pomocno{*this, "pomocno", TGridEditing::Off, "Pomocna matrica"};
    TStringGrid krajnje{*this, "krajnje", TGridEditing::Off, "Najbolje akcije"};

    TMainMenu MainMenu1{*this, "MainMenu1"};
    TMenu File1{MainMenu1, "File1", "&File"};
    TMenuItem New1{File1, "New1", "&New"};
    TMenuItem Open1{File1, "Open1", "&Open"};
    TMenuItem Save1{File1, "Save1", "&Save"};
    TMenuItem SaveAs1{File1, "SaveAs1", "Save &As"};
    TMenuItem N1{File1, "N1", "-"};
    TMenuItem Exit1{File1, "Exit1", "E&xit"};
    TMenu StepMenu; // Its items do what the three buttons do.
    TMenuItem Pocetno1{StepMenu, "Pocetno1", "&Pocetno"};
    TMenuItem Napred1{StepMenu, "Napred1", "&Napred"};
    TMenuItem Kraj1{StepMenu, "Kraj1", "&Kraj"};
    TMenu Help1{MainMenu1, "Help1", "&Help"};
    TMenuItem About1{Help1, "About1", "&About"};

    // The dialogs of Open and of Save.
    TFileDialog otvori{*this, "otvori", TFileDialog::Purpose::Open, DocumentType};
    TFileDialog sacuvaj{*this, "sacuvaj", TFileDialog::Purpose::Save, DocumentType};

    // The step last asked for; after a failed step that is not the one on screen.
    int CurrentStep = 0;

    // What Open does once a file has been chosen.
    virtual void OpenDocument(const std::string& path) = 0;

protected:
    static constexpr const char* Untitled = "Untitled";

    struct Description {
        std::string title;
        std::string stepMenuName;
        int lastStep;
        std::string startUpDocument;
    };

    explicit TDecisionForm(Description description);

    virtual void FormCreate() = 0;
    virtual void FormResize() = 0;
    virtual void brakcijaChange() = 0;
    virtual void New1Click() = 0;
    virtual void ShowCurrentStep() = 0;
    virtual void AfterStepButton() {}

    // These two know the matrix section. An override must read all before it changes a control.
    virtual void ReadDocument(LineReader& reader);
    virtual std::string DocumentText() const;

    void GoToStep(int step);
    void NameDocument(const std::string& path);
    void ClearMatrix();
    void FillMatrix(const MatrixSection& matrix);

    // False for a refused file, of which the user has been told. Other failures are raised.
    bool LoadDocument(const std::string& path);
    // The same for the document named on the command line, if it exists.
    bool LoadStartUpDocument();

    // The room between the two panels, less a margin all round.
    TRect GridArea() const;

private:
    void BindFileCommands();
    void BindStepCommands();
    void LayOutPanels();

    void nazadClick();
    void napredClick();
    void konacnoClick();
    void Pocetno1Click();
    void Napred1Click();
    void Kraj1Click();
    void pocetnoKeyPress(char32_t& Key);
    void pocetnoKeyDown(TKey& Key, TShiftState Shift);
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    static void Exit1Click();

    Description description_;
    std::string DocumentFileName;
};
