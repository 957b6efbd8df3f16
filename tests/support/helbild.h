// What a command may leave changed: the model as the project writer writes
// it, the result lines and their validity, and every control's caption,
// text, visibility and check mark. Two pictures taken before and after a
// cancelled command must be equal.
#pragma once

#include <string>
#include <vector>

#include "support/testhost.h"

inline std::vector<std::string> helbild(TestHost& h) {
    Form1& f = *h.form;
    std::vector<std::string> bild = f.projektrader();
    bild.push_back("resgiltig " + std::to_string(f.resgiltig));
    for (int i = 0; i < f.antrestext; ++i) bild.push_back("restext " + f.restext(i));
    for (const ui::Control* c : f.controls.all()) {
        std::string rad = c->name() + (c->visible() ? " shown " : " hidden ") + c->caption();
        switch (c->kind()) {
        case ui::Kind::Menu:
            rad += static_cast<const ui::MenuItem*>(c)->checked() ? " ticked" : "";
            break;
        case ui::Kind::TextBox:
            rad += " [" + static_cast<const ui::TextBox*>(c)->text() + "]";
            break;
        case ui::Kind::ComboBox:
            rad += " [" + static_cast<const ui::ComboBox*>(c)->text() + "]";
            break;
        case ui::Kind::Grid:
            rad += " [" + static_cast<const ui::Grid*>(c)->cell(0, 0) + "]";
            break;
        default:
            break;
        }
        bild.push_back(rad);
    }
    return bild;
}
