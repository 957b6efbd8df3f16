// A travelling load group typed as a user types it: "&Åkande laster"
// chosen and the group's option clicked, each field's text typed over key by
// key, the group's point loads given with "&Punktlaster" while the panel
// shows it, then the panel's button ("Klart" or "OK").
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
    h.choose(f.åklast);
    if (nr == 2) h.click(f.Option2);
    const std::pair<ui::TextBox*, const std::string*> falt[] = {
        {&f.Text10, &p.vanster}, {&f.Text8, &p.hoger},  {&f.Text9, &p.steg},     {&f.Text13, &p.pk},
        {&f.Text14, &p.dyn},     {&f.Text15, &p.sida},  {&f.Text16, &p.minsta},  {&f.Text11, &p.text11},
        {&f.Text12, &p.text12},
    };
    for (const auto& [t, text] : falt) h.typeText(*t, *text);
    if (!laster.empty()) {
        h.answer({laster});
        h.choose(f.plast);
    }
    h.click(f.Command6);
}
