// The codes of keys, mouse buttons and shift states that the handlers of the
// control model get: a Qt event turned into the numbers they compare.
#pragma once

#include <Qt>

class QKeyEvent;

namespace app {

// The key code a KeyPress event gets for a key press (Windows-1252; 8
// backspace, 13 Enter, 27 Escape, 1..26 for Ctrl with a letter), or -1 for a
// key that fires no KeyPress (arrows, function keys, Tab, Delete, Alt with
// a key).
int keyAscii(const QKeyEvent& e);

// The code of an editing key that a text box or a grid takes before the
// window's menu shortcuts: 1 select all, 3 copy, 24 cut, 22 paste (also
// as the platform writes them: Ctrl+Insert, Shift+Delete ...); 0 for any
// other key.
int editingKey(const QKeyEvent& e);

// Ctrl with a letter and no Alt: in a text box a menu's key, never a
// control character typed into the text (Ctrl+M would be Enter, Ctrl+H
// Backspace). The editing keys are the box's own (editingKey).
bool isCtrlLetter(const QKeyEvent& e);

// 1 left, 2 right, 4 middle.
int mouseButton(Qt::MouseButton b);
// 1 Shift, 2 Ctrl, 4 Alt, added.
int shiftState(Qt::KeyboardModifiers m);

}  // namespace app
