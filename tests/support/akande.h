// A travelling load group typed as a user types it: the travelling-load
// panel opened on the group, its fields typed key by key, the group's point
// loads given with the point-load command while the panel shows it, "Klart".
#pragma once

#include <string>
#include <utility>

#include "support/testhost.h"

struct Akpanel {
    std::string vanster = "", hoger = "", steg = "";  // "Sträcka vänster", "Sträcka höger", "Stegning"
    std::string pk = "1", dyn = "0";                  // "PK huvudlast", "Åktillskott i %"
    std::string text11 = "", text12 = "";             // the gaps between the groups
    std::string sida = "1", minsta = "0";
};

// `laster` answers the point-load prompt ("P x1 x2 ..."); empty: no loads.
inline void akgrupp(TestHost& h, int nr, const Akpanel& p, const std::string& laster) {
    Form1& f = *h.form;
    f.åklast.userClick();
    if (nr == 2) f.Option2.userClick();
    const std::pair<ui::TextBox*, const std::string*> falt[] = {
        {&f.Text10, &p.vanster}, {&f.Text8, &p.hoger},  {&f.Text9, &p.steg},     {&f.Text13, &p.pk},
        {&f.Text14, &p.dyn},     {&f.Text15, &p.sida},  {&f.Text16, &p.minsta},  {&f.Text11, &p.text11},
        {&f.Text12, &p.text12},
    };
    for (const auto& [t, text] : falt) {
        t->setText("");
        for (char c : *text) t->userKey(static_cast<unsigned char>(c));
    }
    if (!laster.empty()) {
        h.dialogs.inputs.push_back(laster);
        f.plast_Click();
    }
    f.Command6.userClick();
}
