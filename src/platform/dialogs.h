// Modal message and input boxes.
#pragma once

#include <string>

namespace rt {

// Buttons and answers of the message box. The low bits choose the buttons,
// the higher bits the icon and the default button, so that a call combines
// them with |.
enum MsgButtons : int {
    mbOKOnly = 0,
    mbOKCancel = 1,
    mbAbortRetryIgnore = 2,
    mbYesNoCancel = 3,
    mbYesNo = 4,
    mbRetryCancel = 5,
    mbCritical = 16,
    mbQuestion = 32,
    mbExclamation = 48,
    mbInformation = 64,
    mbDefaultButton2 = 256,
};
enum MsgAnswer : int { mbOK = 1, mbCancel = 2, mbAbort = 3, mbRetry = 4, mbIgnore = 5, mbYes = 6, mbNo = 7 };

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

}  // namespace rt
