// Concrete beams for the concrete input tests, as the concrete section
// command and the concrete panel would leave them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "support/testhost.h"

// Spans typed on the input line and one rectangular concrete section b x h
// (mm) over the whole beam; b = 1000 is a slab strip one metre wide. The
// section row is entered through the section set-up as the concrete section
// command does.
inline void betongbalk(TestHost& h, std::initializer_list<double> spann, double b, double hojd,
                       const std::string& grad = "C30/37") {
    Form1& f = *h.form;
    h.typeSpans(spann);
    f.Combo1.setText(grad);
    f.btgprof = -1;
    h.dialogs.inputs.push_back(vb::Str(b));
    h.dialogs.inputs.push_back(vb::Str(hojd));
    f.valdkod = 24;
    std::string nyckel = " h";
    f.profval(nyckel);
    double noll = 0;
    f.forbered(noll);
    h.forget();
}

// The concrete panel as a user fills it before its OK: C30/37, class Btg I,
// safety class 3, B500B top and bottom; the bottom bars and their cover
// as given (mm), 10 mm top bars under the same cover.
inline void fyllBetongpanel(Form1& f, const char* stang, const char* tackskikt) {
    for (auto [box, text] : {std::pair<ui::ComboBox*, const char*>{&f.Combo1, "C30/37"}, {&f.Combo7, "Btg I"},
                             {&f.Combo4, "3"}, {&f.Combo3, "B500B"}, {&f.Combo2, "B500B"}, {&f.Combo6, stang},
                             {&f.Combo9, tackskikt}, {&f.Combo5, "10"}, {&f.Combo8, tackskikt}})
        box->setText(text);
}

// The concrete panel as a design needs it, without prestressing: B500B
// bars of the diameter given top and bottom (mm), safety class 3, full
// demoulding strength, covers of 25 mm, creep 2, and 1.5 of its last box.
inline void betongpanel(Form1& f, const std::string& stang) {
    f.lutcos = 1;
    f.jalpkor = 3;
    f.Combo2.setText("B500B");
    f.Combo3.setText("B500B");
    f.Combo4.setText("3");
    f.Combo32.setText("100%");
    f.Combo5.setText(stang);
    f.Combo6.setText(stang);
    f.Combo8.setText("25");
    f.Combo9.setText("25");
    f.Combo14.setText("2");
    f.Combo15.setText("1.5");
}

// The strand row of the concrete panel with prestressing ticked, and the
// tendon settings of the settings file: no friction or wobble unless given.
struct Spannrad {
    std::string kraft = "208";  // tensioning force per strand, kN
    std::string antal = "2";    // strands (beam) or spacing c/c mm (slab)
    std::string krymp = "0";    // shrinkage, per mille
    std::string kryp = "0";     // creep coefficient
    std::string vagg = "0";     // loss to walls, %
    int sida = 176;             // anchorage side: the message of its text
    double my = 0, k = 0, lasglid = 5, relax = 0;
};

inline void spannarmering(Form1& f, const Spannrad& s) {
    f.spannval = -1;
    f.Combo10.setText(s.kraft);
    f.Combo11.setText(s.vagg);
    f.Combo12.setText(s.antal);
    f.Combo14.setText(s.kryp);
    f.Combo30.setText(s.krymp);
    f.Combo35.setText(f.medd(s.sida));
    f.lintyp = "BSTD1860";
    f.friktkoef = s.my;
    f.vinkavv = s.k;
    f.lasglid = s.lasglid;
    f.linrelax = s.relax;
}

// The prestressing steps of the concrete panel's confirmation, in its
// order: the strand type, the typed tendon profile, the tendon forces.
// False when a step refused.
inline bool spannsteg(Form1& f) {
    f.spannLintyp();
    return f.spannLinprofil() && f.spannGren();
}
