// The dialogs titled "Open" and "Save". They only ask for a name: one that does not exist is
// accepted, and so is one that does. Each offers the name last chosen in it.
#pragma once

#include "platform/Form.h"

struct TFileType {
    const char* DefaultExt;
    const char* Filter; // A description, "|" and a pattern.
};

class TFileDialog {
public:
    enum class Purpose { Open, Save };

    TFileDialog(const TForm& form, std::string name, Purpose purpose, const TFileType& type);

    // False if the user cancelled.
    bool Execute();
    const std::string& FileName() const { return fileName_; }

private:
    const TForm& form_;
    std::string name_;
    Purpose purpose_;
    TFileType type_;
    std::string fileName_;
};
