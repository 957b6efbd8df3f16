// The steel beam many tests start from, built through the commands a user
// gives: the span typed, self weight switched off from its menu, the steel
// dialog opened from its menu and confirmed, the section chosen from its
// family's menu.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/testhost.h"

namespace stalbalk {

// One 6 m span without self weight; the run hints are no longer shown.
inline void sexMeterUtanEgentyngd(TestHost& host) {
    Form1& f = *host.form;
    runHintsSeen(f);
    host.typeLine("6");
    host.choose(f.egent0);
    ASSERT_EQ(f.egentyngd, 0);
}

// The steel dialog opened from its menu with grade S355, safety class 3 and
// tolerances "nej" (γ 1.32) chosen; the dialog stays open.
inline void s355IPanelen(TestHost& host) {
    Form1& f = *host.form;
    host.choose(f.stålkval);
    f.Combo19.setText("S355J");
    f.Combo18.setText("3");
    f.Combo20.setText("nej");
}

// The steel dialog as above, confirmed.
inline void s355(TestHost& host) {
    s355IPanelen(host);
    host.click(host.form->Command9);
}

// The steel dialog opened from its menu and confirmed as it stands, then a
// section of the given size from a family's menu (`f.hea`, `f.ipe`, ...).
inline void profil(TestHost& host, ui::MenuItem& familj, const std::string& storlek) {
    host.choose(host.form->stålkval);
    host.click(host.form->Command9);
    host.answer({storlek});
    host.choose(familj);
}

// The steel dialog as above, then an IPE of the given size.
inline void ipeS355(TestHost& host, const std::string& storlek) {
    s355(host);
    host.answer({storlek});
    host.choose(host.form->ipe);
}

// The spans typed on the input line (self weight on, as a new window has
// it) and an IPE240 in S355 as above over the beam.
inline void ipe240(TestHost& host, const std::string& spann) {
    runHintsSeen(*host.form);
    host.typeLine(spann);
    ipeS355(host, "240");
}

// Spans of IPE 300 in S355, braced against lateral-torsional buckling,
// without self weight, with limit-load theory ("&Gränslastteori") ticked:
// Mp = Wpl fy / gamma = 628.5e3 x 355 / 1.32 = 169.03 kNm.
inline void gransIpe300(TestHost& host, std::initializer_list<double> spann) {
    Form1& f = *host.form;
    f.lutcos = 1;
    runHintsSeen(f);
    host.typeSpans(spann);
    f.egent0.userClick();
    host.choose(f.stålkval);
    host.click(f.Check5);
    ipeS355(host, "300");
    host.choose(f.flytl);
    ASSERT_TRUE(f.flytl.checked());
}

// A profiled sheet picked from the list of "Profilerad plåt"; the segment
// it is asked for takes the answer scripted before.
inline void profilplat(TestHost& host, const std::string& namn) {
    Form1& f = *host.form;
    host.choose(f.trpp);
    f.Combo34.setText(namn);
    host.click(f.Combo34);
}

}  // namespace stalbalk
