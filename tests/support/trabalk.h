// The timber beam the tests type: the timber panel opened from its menu,
// glulam L40 in a safety class, and the section 115 x 495 mm answered to its
// prompt as the panel's OK asks for it.
#pragma once

#include <string>

#include "support/testhost.h"

inline void traL40(TestHost& h, const std::string& klass) {
    h.choose(h.form->träkval);
    h.typeText(h.form->Combo21, klass);
    h.typeText(h.form->Combo22, "L40");
    h.answer({"115", "495"});
    h.click(h.form->Command10);
}
