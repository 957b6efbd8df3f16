/*
 * Turns Qt key and mouse events into the numeric key codes, button codes and shift states that the
 * control model's handlers compare against.
 */
#include "app/keys.h"

#include <QKeyEvent>

#include "platform/text.h"

namespace app {

int keyAscii(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Alt with a key opens a menu; it types nothing.
    const Qt::KeyboardModifiers mods = e.modifiers();
    if (mods & Qt::AltModifier) return -1;
    // A Ctrl+letter maps to its control code, e.g. Ctrl+C gives Key_C - Key_A + 1 = 3.
    if ((mods & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return e.key() - Qt::Key_A + 1;
    const QString t = e.text();
    // Empty or multi-character text (arrows, function keys), control characters and DEL type
    // nothing and give -1.
    if (t.size() != 1 || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return -1;
    return rt::Asc(t.toStdString());
}

int editingKey(const QKeyEvent& e) {
    // The first matching sequence wins, checked in this order.
    if (e.matches(QKeySequence::SelectAll)) return 1;
    if (e.matches(QKeySequence::Copy)) return 3;
    if (e.matches(QKeySequence::Cut)) return 24;
    if (e.matches(QKeySequence::Paste)) return 22;
    return 0;
}

bool isCtrlLetter(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers();
    return (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z;
}

int mouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers m) {
    // The bits add, e.g. Shift with Ctrl gives 1 + 2 = 3.
    return ((m & Qt::ShiftModifier) ? 1 : 0) + ((m & Qt::ControlModifier) ? 2 : 0) +
           ((m & Qt::AltModifier) ? 4 : 0);
}

}  // namespace app
