// A concrete beam for the design tests: 300 x 500 on one 4 m span (typed as
// a user types it), C30/37 in execution class "Btg I", safety class "3",
// B500B, bottom bars 20 mm and top bars 16 mm with 40 mm covers, two bars
// at least, 8 mm stirrups at 300, no self weight. The concrete panel's
// values are set directly.
//
// Design values (BBK):
//   fcd = fcck / (1.5 gamma_n) = 29 / 1.5 / 1.2 = 16.111 MPa
//   fctd = fctk / (1.5 gamma_n) = 1.9 / 1.5 / 1.2 = 1.0556 MPa
//   fyd = fyk / (1.15 gamma_n) = 500 / 1.15 / 1.2 = 362 319 kN/m2
//   w_bal = 0.8 / (1 + 500 / 735) = 0.47611, m_bal = w (1 - w/2) = 0.36277
//   d = 0.5 - 0.04 - 0.010 = 0.45 m (bottom), 0.5 - 0.04 - 0.008 = 0.452 m (top)
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/testhost.h"

namespace btgbalk {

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

// The section b x h (mm) over the whole beam.
inline void snitt(TestHost& h, const std::string& b, const std::string& hojd) {
    Form1& f = *h.form;
    f.valdkod = 24;
    f.btgprof = -1;
    h.dialogs.inputs.push_back(b);
    h.dialogs.inputs.push_back(hojd);
    std::string nyckel = " h";
    f.profval(nyckel);
    double noll = 0;
    f.forbered(noll);
}

// The beam of spans (m), section b x h, the panel and no self weight.
inline void balk(TestHost& h, std::initializer_list<double> spann, const std::string& b = "300",
                 const std::string& hojd = "500") {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans(spann);
    panel(f);
    snitt(h, b, hojd);
    f.egentyngd = 0;
    h.forget();
}

// A uniform load q (kN/m) over the whole beam through its menu, then F5.
inline void jamnLast(TestHost& h, double q) {
    h.answer({vb::Trim(vb::Str(q))});
    h.choose("trap");
    h.forget();
    h.runCalculation();
}

}  // namespace btgbalk
