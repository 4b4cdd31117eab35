// Takes bytes as a document, opens it in each program's real window and walks every step.
#include "criteria/A.h"
#include "criteria/maximax.h"
#include "criteria/maximin.h"
#include "platform/Application.h"
#include "tests/Folder.h"
#include "tests/NoScreen.h"
#include "weighting/A.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <cstdint>
#include <iostream>

namespace {

// Aborts so that the fuzzer stops and keeps the input that broke the rule.
void Require(bool holds, const char* what) {
    if (!holds) {
        std::cerr << "It does not hold that " << what << '\n';
        std::abort();
    }
}

// Accepts each message box as it appears, since nobody is there to press its button and a modal
// box would block the run. The count lets Desktop::Open tell that a box came up.
class BoxCloser : public QObject {
public:
    int closed = 0;

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(object)) {
            ++closed;
            // Queued, so that the box finishes showing before it is closed.
            QMetaObject::invokeMethod(object, "accept", Qt::QueuedConnection);
        }
        return false;
    }
};

void Click(const TControl& button) {
    // Qt ignores click() on a disabled button, so callers need not test for that first.
    static_cast<QAbstractButton*>(button.Widget())->click();
}

std::string Contents(const TStringGrid& grid) {
    return ToText(SectionOf(grid));
}

// One program, with the grids that make up its document and those that it computes.
struct Program {
    TDecisionForm& form;
    std::vector<const TStringGrid*> inputs;
    std::vector<const TStringGrid*> computed;

    std::string Document() const {
        std::string text =
            std::to_string(form.brakcija.Value()) + "x" + std::to_string(form.brstanja.Value());
        for (const TStringGrid* grid : inputs)
            text += Contents(*grid);
        return text;
    }

    // Adds the title, the step and the computed grids with their visibility, so that a trace left
    // by a failed open changes the string.
    std::string Everything() const {
        std::string text = Document() + form.Widget()->windowTitle().toStdString() +
                           std::to_string(form.CurrentStep);
        for (const TStringGrid* grid : computed)
            text += Contents(*grid) + (grid->Widget()->isVisible() ? "shown" : "hidden");
        return text;
    }

    // Marks, and weights that could not be normalised, are shown as the document has them.
    bool IsCopied(const std::string& text, int col, int row) const {
        // The last row of an input grid is the marks of the matrix or the single row of weights. A
        // weight typed as INF may therefore stand in the same column of the normalised row.
        return std::ranges::any_of(inputs, [&](const TStringGrid* input) {
            return row == input->RowCount() - 1 && input->Cell(col, row) == text;
        });
    }

    void RequireNumbers(const TStringGrid& grid) const {
        for (int col = 1; col < grid.ColCount(); ++col) {
            for (int row = 1; row < grid.RowCount(); ++row) {
                const std::string& text = grid.Cell(col, row);
                const bool finite = text != "INF" && text != "-INF" && text != "NAN";
                Require(finite || IsCopied(text, col, row), "computed cells are numbers");
            }
        }
    }

    // A hidden result counts as "none", so that a walk that stopped early can still be compared.
    std::string Result() const {
        return form.krajnje.Widget()->isVisible() ? Contents(form.krajnje) : "none";
    }

    void Walk() const {
        // Goes on to the last step, where napred is disabled, or stops when a step that fails puts
        // CurrentStep back to 1.
        do {
            Click(form.napred);
            for (const TStringGrid* grid : computed)
                if (grid->Widget()->isVisible())
                    RequireNumbers(*grid);
        } while (form.CurrentStep > 1 && form.napred.Widget()->isEnabled());

        const std::string walked = Result();
        // Leaves the last step first, so that konacno has to draw the result anew.
        Click(form.nazad);
        Click(form.konacno);
        Require(Result() == walked, "the walk ends where the end button does");
    }
};

class Desktop {
public:
    Desktop() {
        // On the application object, the filter sees the events of every widget, message boxes
        // included.
        qApp->installEventFilter(&boxes_);
        maximax_.Show();
        maximin_.Show();
        kuz_.Show();
    }

    void Try(const std::string& bytes) {
        Try(bytes, Criteria(maximax_));
        Try(bytes, Criteria(maximin_));
        Try(bytes,
            {kuz_, {&kuz_.pocetno, &kuz_.tezine}, {&kuz_.pomocno, &kuz_.pomtez, &kuz_.krajnje}});
    }

private:
    static Program Criteria(criteria::TForm1& form) {
        return {form, {&form.pocetno}, {&form.mali, &form.pomocno, &form.medju, &form.krajnje}};
    }

    // True only if nothing was thrown and no box came up, as either one means that the open
    // failed.
    bool Open(TDecisionForm& form, const std::string& path) const {
        const int before = boxes_.closed;
        try {
            form.OpenDocument(path);
        } catch (const std::runtime_error&) {
            return false;
        }
        return boxes_.closed == before;
    }

    void Try(const std::string& bytes, const Program& program) {
        TDecisionForm& form = program.form;
        // Each input starts from the same document, one step on, so that a failed open has
        // computed grids to disturb as well.
        Open(form, own_);
        Click(form.napred);
        const std::string before = program.Everything();
        const std::string path = folder_.Write("other.qen", bytes);
        if (!Open(form, path)) {
            Require(program.Everything() == before, "a failed open changes nothing");
            return;
        }

        const std::string document = program.Document();
        if (&form == &maximin_)
            Click(maximin_.Upomoc);
        program.Walk();
        QApplication::processEvents();

        // Saves the document and empties the window, so the second open must bring everything back
        // from the file. The text to match was taken before the walk, so a step that changes the
        // inputs is caught too.
        form.Save1.OnClick();
        form.New1.OnClick();
        Require(Open(form, path) && program.Document() == document, "what is saved opens the same");
    }

    // Members are built in this order and destroyed in reverse: the forms need the application,
    // and own_ is written through folder_.
    TApplication application_{"Fuzzer", "KUZ"};
    BoxCloser boxes_;
    Folder folder_;
    std::string own_ =
        folder_.Write("own.qen", Lines("QEN|2|2|3|4|||||a|1|2|MAX|b|3|4|MIN|3|2||||1||2|"));
    criteria::TForm1 maximax_{criteria::Maximax, ""};
    criteria::TForm1 maximin_{criteria::Maximin, ""};
    weighting::TForm1 kuz_{""};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Comes before the application is built, which happens in the first call; later inputs reuse
    // the same windows.
    UseNoScreen();
    static auto* desktop = new Desktop; // Never deleted: Qt's own statics go first at exit.
    desktop->Try(std::string(data, data + size));
    return 0;
}
