// The running program: one of these lives from before the form is made until after it is gone.
#pragma once

#include <memory>
#include <string>

class QApplication;
class TForm;

class TApplication {
public:
    // The title captions the boxes that report exceptions; the icon names a picture in desktop/.
    TApplication(const std::string& title, const std::string& icon);
    ~TApplication();

    // Shows the form and handles events until the program is told to end. Gives the exit code.
    int Run(TForm& form);

    static void Terminate();

private:
    std::unique_ptr<QApplication> application_;
};
