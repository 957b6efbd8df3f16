// Concrete beams for the concrete tests, as the concrete section commands
// and the concrete panel leave them.
#pragma once

#include <gtest/gtest.h>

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
    h.dialogs.inputs.push_back(rt::Str(b));
    h.dialogs.inputs.push_back(rt::Str(hojd));
    f.valdkod = 24;
    std::string nyckel = " h";
    f.profval(nyckel);
    double noll = 0;
    f.forbered(noll);
    h.forget();
}

// The concrete panel's tests: one span of 6 m typed, every point 0.5 m
// high, the panel not yet opened.
class Panelbalk : public ::testing::Test {
protected:
    void SetUp() override {
        host.typeSpans({6});
        for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.5;
    }
    TestHost host;
    Form1& f = *host.form;
};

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
    runHintsSeen(f);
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

// The concrete beam of the design tests: 300 x 500 on one 4 m span unless
// told, C30/37 in execution class "Btg I", safety class "3", B500B, bottom
// bars 20 mm and top bars 16 mm with 40 mm covers, two bars at least, 8 mm
// stirrups at 300, no self weight. The spans are typed, the section given
// with the concrete beam command, the panel filled and confirmed with OK.
//
// Design values (BBK):
//   fcd = fcck / (1.5 gamma_n) = 29 / 1.5 / 1.2 = 16.111 MPa
//   fctd = fctk / (1.5 gamma_n) = 1.9 / 1.5 / 1.2 = 1.0556 MPa
//   fyd = fyk / (1.15 gamma_n) = 500 / 1.15 / 1.2 = 362 319 kN/m2
//   w_bal = 0.8 / (1 + 500 / 735) = 0.47611, m_bal = w (1 - w/2) = 0.36277
//   d = 0.5 - 0.04 - 0.010 = 0.45 m (bottom), 0.5 - 0.04 - 0.008 = 0.452 m (top)
namespace btgbalk {

// The concrete panel's boxes as the beam takes them.
inline void panel(Form1& f) {
    f.Combo1.setText("C30/37");
    f.Combo7.setText("Btg I");
    f.Combo4.setText("3");
    f.Combo2.setText("B500B");
    f.Combo3.setText("B500B");
    f.Combo5.setText("16");
    f.Combo6.setText("20");
    f.Combo8.setText("40");
    f.Combo9.setText("40");
    f.Combo16.setText("2");
    f.Combo25.setText("2");
    f.Combo14.setText("2");
    f.Combo17.setText(".5");
    f.Combo26.setText("B500B");
    f.Combo27.setText("8");
    f.Combo28.setText("300");
}

// The beam of spans (m), section b x h (mm) through the concrete beam
// command, the panel filled and confirmed, no self weight.
inline void balk(TestHost& h, std::initializer_list<double> spann, const std::string& b = "300",
                 const std::string& hojd = "500") {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans(spann);
    h.answer({b, hojd});
    h.choose(f.btgE);
    panel(f);
    h.click(f.Command2);
    h.choose(f.egent0);
    ASSERT_EQ(f.egentyngd, 0);
    h.forget();
}

// The concrete design's tests: the beam on one span of 4 m.
class Fyrameter : public ::testing::Test {
protected:
    void SetUp() override { balk(host, {4}); }
    TestHost host;
    Form1& f = *host.form;
};

// A uniform load q (kN/m) over the whole beam through its menu, then F5.
inline void jamnLast(TestHost& h, double q) {
    h.answer({rt::Trim(rt::Str(q))});
    h.choose("trap");
    h.forget();
    h.runCalculation();
}

}  // namespace btgbalk
