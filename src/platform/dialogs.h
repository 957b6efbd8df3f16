// Modal message and input boxes.
#pragma once

#include <string>

namespace vb {

// Buttons and answers of the message box. The low bits choose the buttons,
// the higher bits the icon and the default button, so that a call combines
// them with |.
enum MsgButtons : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The program's title, shown on message boxes that give no title of their own.
inline const std::string kAppTitle = "Veltrum";

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows text with the buttons (the low bits of `buttons`) and returns the
    // answer. An empty title means the program's title.
    virtual int msgBox(const std::string& text, int buttons, const std::string& title) = 0;
    // Asks for a text; returns "" on cancel. x and y are the box's top-left
    // corner in twips from the screen's edges, negative for the default place.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& deflt, double xTwips, double yTwips) = 0;
};

}  // namespace vb
