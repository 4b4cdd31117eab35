/*
 * Checks which file a name or a click in the dialogs leads to, for both opening and saving. The
 * caption serves as the answer, since it shows the full path of the document. The fixture moves
 * the working folder and HOME into a temporary tree, so that relative names and "~" can be tried,
 * and puts both back afterwards.
 */
#include "tests/CriteriaFixture.h"
#include "tests/Folder.h"

#include <QFileDialog>

namespace {

namespace fs = std::filesystem;

const std::string Document = Lines("QEN|2|2|3|4|");

// The program starts in ~/t. A name of one character is whole as soon as it is begun, which is when
// Qt's dialog selects the folder.
class ChoosingAFile : public CriteriaFixture {
protected:
    ChoosingAFile() {
        fs::create_directories(home.Path("t/sub"));
        fs::current_path(home.Path("t"));
        // Taken from the current path instead of home.Path, so that HOME is absolute.
        qputenv("HOME", fs::current_path().parent_path().c_str());
    }

    ~ChoosingAFile() override {
        // The folder is left before home, a member, is destroyed after this body.
        fs::current_path(usualFolder);
        qputenv("HOME", usualHome);
    }

    // Nothing of the dialogs before is remembered, and Qt forgets its last folder too.
    void StartAgain() {
        Start(criteria::Maximax);
        QFileDialog().setDirectory(QDir::current());
    }

    // The weak form also accepts a path whose last parts do not exist.
    std::string CaptionOf(const std::string& name) const {
        return "MAXIMAX - " + fs::weakly_canonical(home.Path(name)).string();
    }

    // These are initialised before the constructor's body changes the folder and HOME, so they
    // hold the usual values.
    const fs::path usualFolder = fs::current_path();
    const QByteArray usualHome = qgetenv("HOME");
    Folder home;
};

TEST_F(ChoosingAFile, EveryWayLeadsToTheFileInBothDialogs) {
    const auto type = [](const std::string& text) { return Gesture{Gesture::Type, text}; };
    const auto click = [](const std::string& name) { return Gesture{Gesture::Click, name}; };
    const auto twice = [](const std::string& name) { return Gesture{Gesture::DoubleClick, name}; };

    // The way of confirming is varied too: each list that uses ok runs once with the Enter key and
    // once with the button.
    for (const Gesture& ok : {Gesture{Gesture::Enter}, Gesture{Gesture::Button}}) {
        // A typed name survives entering a folder: after "b" and a click on "sub", the first
        // confirmation enters the folder and the second takes b.qen there. A click on a file
        // replaces the typed name, and typing after a click on a folder overrides that click.
        const std::pair<Gestures, std::string> ways[] = {
            {{type("a"), ok}, "t/a.qen"},
            {{type("~/t/a.qen"), ok}, "t/a.qen"},
            {{type("../t/a.qen"), ok}, "t/a.qen"},
            {{type(fs::absolute("a.qen")), ok}, "t/a.qen"},
            {{twice("a.qen")}, "t/a.qen"},
            {{click("a.qen"), ok}, "t/a.qen"},
            {{type("~/t/b"), click("a.qen"), ok}, "t/a.qen"},
            {{click("sub"), type("a"), ok}, "t/a.qen"},
            {{twice("sub"), twice("b.qen")}, "t/sub/b.qen"},
            {{type("b"), twice("sub"), {Gesture::Button}}, "t/sub/b.qen"},
            {{type("b"), click("sub"), ok, {Gesture::Button}}, "t/sub/b.qen"},
            {{type("sub"), ok, type("b"), ok}, "t/sub/b.qen"},
            {{type("~"), ok, type("t/a"), ok}, "t/a.qen"},
            {{type("~/t"), ok, type("a"), ok}, "t/a.qen"},
            // Qt reads these as lists of names, with a folder among them.
            {{type("Plan \"sub\""), ok}, "t/Plan \"sub\".qen"},
            {{type("Ekran 24\""), ok}, "t/Ekran 24\".qen"},
        };
        for (int way = 0; const auto& [gestures, file] : ways) {
            SCOPED_TRACE(testing::Message() << "way " << way++ << ", gesture " << ok.kind);
            for (const char* command : {"Open1", "Save1"}) {
                // Gives Open a file to find and Save one to replace, fresh for each command.
                home.Write(file, Document);
                StartAgain();
                ChooseFile(command, gestures);
                EXPECT_EQ(Caption(), CaptionOf(file)) << command;
            }
            // Save ran last, with a new document that is longer than Document, so equal bytes
            // would mean that it wrote elsewhere.
            EXPECT_NE(home.Read(file), Document);
        }
    }
}

TEST_F(ChoosingAFile, OnlyAPointAndOneToThreeLettersAreAnExtension) {
    // ".2" and ".v2" contain digits, ".plan" has four letters and a final point has none after it,
    // so all of these get ".qen". Capital letters count as well.
    const std::pair<std::string, std::string> names[] = {
        {"vezba 1.2", "vezba 1.2.qen"},
        {"1. zadatak", "1. zadatak.qen"},
        {"04.01.2027.", "04.01.2027..qen"},
        {"2.deo.plan", "2.deo.plan.qen"},
        {"plan.v2", "plan.v2.qen"},
        {"d.txt", "d.txt"},
        {"d.c", "d.c"},
        {"VELIKO.QEN", "VELIKO.QEN"},
    };
    for (const auto& [typed, file] : names) {
        // Save comes first because it creates the file that Open then looks for.
        for (const char* command : {"Save1", "Open1"}) {
            StartAgain();
            Choose(command, typed);
            EXPECT_EQ(Caption(), CaptionOf("t/" + file)) << command;
        }
    }
}

TEST_F(ChoosingAFile, OnlyOpenTakesAnExistingNameWithAPointAsTyped) {
    // Each name exists with and without ".qen", so the caption shows which one was preferred.
    // "plan" has no point and gets the extension even though a file of that name exists.
    for (const char* name : {"t/vezba 1.2", "t/vezba 1.2.qen", "t/plan", "t/plan.qen"})
        home.Write(name, Document);
    StartAgain();
    Choose("Open1", "plan");
    EXPECT_EQ(Caption(), CaptionOf("t/plan.qen"));
    Choose("Open1", "vezba 1.2");
    EXPECT_EQ(Caption(), CaptionOf("t/vezba 1.2"));
    Choose("SaveAs1", "vezba 1.2");
    EXPECT_EQ(Caption(), CaptionOf("t/vezba 1.2.qen"));
}

} // namespace
