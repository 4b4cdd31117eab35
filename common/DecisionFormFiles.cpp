// The skeleton's File menu. The document lives in the controls; nothing asks before discarding it.
#include "common/DecisionForm.h"

#include "common/MatrixGrid.h"
#include "platform/ErrorBox.h"

// The name is both shown in the title and used by Save1Click as its target. Naming the document
// Untitled makes the next Save ask for a file.
void TDecisionForm::NameDocument(const std::string& path) {
    DocumentFileName = path;
    SetCaption(description_.title + " - " + DocumentFileName);
}

// The marks are emptied along with the numbers; BuildInputGrid would fill such gaps with "MAX" and
// "0".
void TDecisionForm::ClearMatrix() {
    brakcija.SetValue(DefaultCount);
    brstanja.SetValue(DefaultCount);
    ClearValues(pocetno);
}

void TDecisionForm::Open1Click() {
    if (otvori.Execute())
        OpenDocument(otvori.FileName());
}

bool TDecisionForm::LoadStartUpDocument() {
    // A missing file also gives true, with neither the controls nor the name changed, so true does
    // not prove that a document was loaded.
    return !FileExists(description_.startUpDocument) || LoadDocument(description_.startUpDocument);
}

bool TDecisionForm::LoadDocument(const std::string& path) {
    try {
        LineReader reader(path);
        ReadDocument(reader);
    } catch (const NotADocument& refusal) {
        ShowErrorBox(refusal.what());
        return false;
    }
    // Not before now, or the next Save would overwrite a file that could not be read.
    NameDocument(path);
    return true;
}

void TDecisionForm::ReadDocument(LineReader& reader) {
    FillMatrix(ReadMatrixSection(reader));
}

void TDecisionForm::FillMatrix(const MatrixSection& matrix) {
    brakcija.SetValue(matrix.actions);
    brstanja.SetValue(matrix.states);
    // The grid comes last, so that the file's cells win over anything a change of the two counts
    // may have done to it.
    FillGrid(pocetno, matrix.grid);
}

std::string TDecisionForm::DocumentText() const {
    return ToText(MatrixSection{brakcija.Value(), brstanja.Value(), SectionOf(pocetno)});
}

void TDecisionForm::Save1Click() {
    // Only an unnamed document asks where to go. Cancelling the dialog returns before the name or
    // the file is touched.
    if (DocumentFileName == Untitled) {
        if (!sacuvaj.Execute())
            return;
        SaveAs1.SetEnabled(true);
        NameDocument(sacuvaj.FileName());
    }
    ReplaceFile(DocumentFileName, DocumentText());
}

void TDecisionForm::SaveAs1Click() {
    if (!sacuvaj.Execute())
        return;
    NameDocument(sacuvaj.FileName());
    ReplaceFile(DocumentFileName, DocumentText());
}
