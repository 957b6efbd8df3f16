// What the user meets after a beam, as lines to compare with a fresh
// window's: the model as the project file holds it, whether the results
// count as valid, the panels, the menu items offered and ticked, the boxes
// and buttons of the travelling-load, concrete, steel and timber panels, the
// load grids, the drawing and the messages. The texts of a panel's boxes
// count while the panel is shown (a hidden panel fills its boxes again when
// it opens); its check boxes and option buttons always, since the design
// reads them. The reset sweeps compare two such pictures line by line.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/testhost.h"

// The picture, each line headed by `rubrik`. The project file is written to
// c:\bild.vtb; the messages shown so far are forgotten.
inline std::vector<std::string> skarmen(TestHost& h, const std::string& rubrik) {
    Form1& f = *h.form;
    f.filnamn = "c:\\bild.vtb";
    f.skrivprojekt();
    std::vector<std::string> bild;
    for (const std::string& r : h.readFile("c:\\bild.vtb")) bild.push_back(rubrik + " file " + r);
    bild.push_back(rubrik + " resgiltig " + std::to_string(f.resgiltig));
    for (const ui::Control* c : f.controls.all()) {
        const std::string rad = rubrik + " " + c->name() + (c->visible() ? " shown" : " hidden");
        if (c->kind() == ui::Kind::Menu)
            bild.push_back(rad + (static_cast<const ui::MenuItem*>(c)->checked() ? " ticked" : "") +
                           (c->enabled() ? "" : " disabled"));
        if (c->kind() == ui::Kind::Frame) bild.push_back(rad);
        const bool panel = c->container() == &f.Frame1 || c->container() == &f.Frame2 || c->container() == &f.Frame3 ||
                           c->container() == &f.Frame4;
        const bool oppen = panel && c->container()->visible();
        if (c->kind() == ui::Kind::CheckBox && panel)
            bild.push_back(rad + " value " + std::to_string(static_cast<const ui::CheckBox*>(c)->value()));
        if (c->kind() == ui::Kind::OptionButton && panel)
            bild.push_back(rad + (static_cast<const ui::OptionButton*>(c)->value() ? " chosen" : ""));
        if (c->kind() == ui::Kind::TextBox && oppen)
            bild.push_back(rad + " [" + static_cast<const ui::TextBox*>(c)->text() + "]");
        if (c->kind() == ui::Kind::ComboBox && oppen)
            bild.push_back(rad + " [" + static_cast<const ui::ComboBox*>(c)->text() + "]");
        if (c->kind() != ui::Kind::Grid) continue;
        const auto& g = *static_cast<const ui::Grid*>(c);
        bild.push_back(rad + " rows " + std::to_string(g.rows()));
        for (int r = 1; r < g.rows(); ++r)
            for (int k = 0; k < g.cols(); ++k)
                if (!g.cell(r, k).empty()) bild.push_back(rad + " " + g.cell(r, k));
    }
    for (const std::string& r : h.windowRows()) bild.push_back(rubrik + " drawn " + r);
    for (const std::string& m : h.messageTexts()) bild.push_back(rubrik + " message " + m);
    h.forget();
    return bild;
}

// The lines of b that a lacks ("+") and those of a that b lacks ("-"), but
// those that hold one of the texts of `kvar`.
inline std::vector<std::string> skillnad(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                         const std::vector<std::string>& kvar = {}) {
    const std::multiset<std::string> ma(a.begin(), a.end()), mb(b.begin(), b.end());
    auto avsedd = [&](const std::string& s) {
        return std::any_of(kvar.begin(), kvar.end(), [&](const std::string& k) { return s.find(k) != std::string::npos; });
    };
    std::vector<std::string> d;
    for (const std::string& s : ma)
        if (mb.count(s) == 0 && !avsedd(s)) d.push_back("- " + s);
    for (const std::string& s : mb)
        if (ma.count(s) == 0 && !avsedd(s)) d.push_back("+ " + s);
    return d;
}
