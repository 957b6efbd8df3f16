// The beam the steel tests start from, built through the commands a user gives.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/testhost.h"

namespace stalbalk {

// One 6 m span without self weight; the run hints are no longer shown.
inline void sexMeterUtanEgentyngd(TestHost& host) {
    Form1& f = *host.form;
    f.lutcos = 1;
    f.jalpkor = 3;
    host.typeLine("6");
    f.egent0.userClick();
    ASSERT_EQ(f.egentyngd, 0);
}

// The steel dialog: grade S355, safety class 3, tolerances "nej" (γ 1.32).
inline void s355(TestHost& host) {
    Form1& f = *host.form;
    f.Combo19.setText("S355J");
    f.Combo18.setText("3");
    f.Combo20.setText("nej");
    f.Command9_Click();
}

// The steel dialog as above, then an IPE of the given size.
inline void ipeS355(TestHost& host, const std::string& storlek) {
    s355(host);
    host.dialogs.inputs.push_back(storlek);
    host.form->ipe_Click();
}

}  // namespace stalbalk
