// The modal message and input boxes of the Dialogs service, as Qt dialogs.
#pragma once

#include <functional>

#include <QPoint>

#include "platform/dialogs.h"

class QWidget;

namespace app {

class QtDialogs : public rt::Dialogs {
public:
    int msgBox(const std::string& text, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& deflt, double xTwips, double yTwips) override;

    // The language of the run and the Swedish big-text layout of the long
    // prompts: the boxes' buttons and the prompt's width follow them.
    struct Look {
        bool english = false;
        bool bigText = false;
    };
    std::function<Look()> look;

    // The window the boxes are centred on (none before it exists).
    QWidget* parent = nullptr;
    // Where an input box asked for at a place (in twips) stands on the
    // screen: the program gives the places in the window as laid out at its
    // reference size. None: the twips count from the screen's corner.
    std::function<QPoint(double xTwips, double yTwips)> place;
    // Brings the window up to date before a box takes over.
    std::function<void()> beforeModal;

private:
    Look currentLook() const { return look ? look() : Look{}; }
};

}  // namespace app
