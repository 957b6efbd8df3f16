// The grade lookups and the material refresh against the code's equations,
// with the working written out.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Grader : public ::testing::Test {
protected:
    TestHost host;
    Form1& f = *host.form;

    struct Betong {
        double fcck = -1, fctk = -1;
    };
    Betong betong(std::string grad) {
        Betong b;
        int flagga = 1;
        f.btgklass(grad, b.fcck, b.fctk, flagga);
        return b;
    }
};

TEST_F(Grader, ConcreteTableAndUnknownGrades) {
    f.btgflagga = 0;
    Betong b = betong("C45/55");
    EXPECT_EQ(b.fcck, 43);
    EXPECT_EQ(b.fctk, 2.55);
    EXPECT_EQ(f.btge, 36000);
    betong("K60");
    EXPECT_EQ(f.btge, 36000);
    betong("C30/37");
    EXPECT_EQ(f.btge, 32500);
    // Lower case, or a trailing blank, matches no row: the caller's values
    // stay, and btgfctk takes the caller's fctk.
    for (const char* grad : {"c30/37", "C30/37 ", "egen"}) {
        SCOPED_TRACE(grad);
        b = betong(grad);
        EXPECT_EQ(b.fcck, -1);
        EXPECT_EQ(b.fctk, -1);
        EXPECT_EQ(f.btge, 32500);
        EXPECT_FLOAT_EQ(f.btgfctk, -1);
    }
}

// At the early age the strength class reached is e = class x percent / 100;
// fctk by the band of e, E = 30000 + 300 (e - 30).
TEST_F(Grader, EarlyAgeReduction) {
    f.btgflagga = -1;
    struct Fall {
        const char* grad;
        const char* procent;
        double fctk, e;
        bool meddelande;
    } fall[] = {
        {"C30/37", "50%", 0.75 + 0.0375 * (15 - 8), 25500, false},  // e = 15
        {"C30/37", "100", 1.2 + 0.04 * (30 - 20), 30000, false},    // e = 30
        {"K30", "20%", 1.6, 22800, true},                           // e = 6 < 8: fctk kept
        {"C70/85", "90%", 3.05, 39900, false},                      // e = 63 >= 55
        {"C50/60", "80", 1.8 + 0.033 * (40 - 35), 33000, false},    // e = 40
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.grad);
        host.forget();
        f.Combo32.setText(c.procent);
        const Betong b = betong(c.grad);
        EXPECT_NEAR(b.fctk, c.fctk, 1e-12);
        EXPECT_NEAR(f.btge, c.e, 1e-9);
        EXPECT_EQ(host.messageTexts().size(), c.meddelande ? 1u : 0u);
        if (c.meddelande) {
            EXPECT_EQ(host.messageTexts()[0], "Minst K8 krävs ");
        }
    }
    // An own grade is never reduced.
    f.btge = 12345;
    const Betong b = betong("egen");
    EXPECT_EQ(b.fctk, -1);
    EXPECT_EQ(f.btge, 12345);
}

// mcoef = w (1 - w/2) with w = 0.8 / (1 + fyk / 735).
TEST_F(Grader, ReinforcementGrades) {
    struct Fall {
        const char* grad;
        double d, fyk, mcoef, sprkoef;
        int egen, prefab;
    } fall[] = {
        {"Ks40", 16, 400, 0.38387, 0.8, 0, 0},  {"Ks40", 25, 390, -1, 0.8, 0, 0},
        {"Ks40", 32, 370, -1, 0.8, 0, 0},       {"Ks60", 25, 590, -1, 0.8, 0, 0},
        {"Ks60", 26, 570, -1, 0.8, 0, 0},       {"B500B", 16, 500, 0.36277, 0.8, 0, 0},
        {"B500B", 16, 525, 0.35778, 0.8, 0, 1}, {"Nps700", 8, 700, 0.32581, 1.2, 0, 0},
        {"Nps500", 8, 525, -1, 1.2, 0, 1},      {"460", 12, 460, -1, 0.8, -1, 0},
        {"B500", 12, 0, 0.48, 0.8, -1, 0},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(std::string(c.grad) + " " + std::to_string(c.d));
        f.Check3.setValue(c.prefab);
        std::string grad = c.grad;
        double d = c.d, fyk = -1, mcoef = -1;
        f.armkval(grad, d, fyk, mcoef);
        EXPECT_DOUBLE_EQ(fyk, c.fyk);
        if (c.mcoef > 0) {
            EXPECT_NEAR(mcoef, c.mcoef, 5e-6);
        }
        EXPECT_EQ(f.sprkoef, c.sprkoef);
        EXPECT_EQ(f.sprkoef2, c.sprkoef);
        EXPECT_EQ(f.armegen, c.egen);
    }
}

// Slab, C30/37, B500B, least height 0.20 m, cover 20 mm, 10 mm bars:
// d = 0.2 - 0.02 - 0.005 = 0.175; fyk' = 0.9 x 500 = 450;
// As = 0.01 x 0.175 x (29 + 40) / (450 + 100) = 2.1955e-4 m2/m;
// s = 10^2 x 3.14 / 4 / As / 1000 = 357.6, cut down to 350.
TEST_F(Grader, SlabMinimumReinforcement) {
    host.typeSpans({5});
    for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.2;
    f.btgbjalke = f.btgsnitt = f.btgbjalke2 = 0;
    f.Combo1.setText("C30/37");
    f.Combo2.setText("B500B");
    f.Combo3.setText("B500B");
    f.Combo5.setText("10");
    f.Combo6.setText("10");
    f.Combo8.setText("20");
    f.Combo9.setText("20");
    double mode = 0;
    f.btgmatdata(mode);
    EXPECT_EQ(f.minccok, 350);
    EXPECT_EQ(f.minccuk, 350);
    EXPECT_DOUBLE_EQ(f.tackok, 0.02);
    EXPECT_EQ(f.Combo25.text(), " 350");
    EXPECT_EQ(f.Combo16.text(), " 350");

    // A computed 470 mm (d larger) is cut to 400; on 0.18 m to 2h = 360.
    // Mode 1 keeps the stored value but limits it.
    f.minccok = 450;
    mode = 1;
    f.btgmatdata(mode);
    EXPECT_EQ(f.minccok, 400);
    for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.18;
    f.btgmatdata(mode);
    EXPECT_EQ(f.minccok, 360);

    // The check: a wider spacing than the minimum gives the message once.
    host.forget();
    f.minccok = f.minccuk = 350;
    for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.2;
    f.Combo25.setText("300");
    f.Combo16.setText("300");
    mode = -1;
    f.btgmatdata(mode);
    EXPECT_TRUE(host.messageTexts().empty());
    f.Combo25.setText("400");
    f.Combo16.setText("400");
    f.btgmatdata(mode);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Mindre än minimiarmering!"});
}

TEST_F(Grader, BeamAndColumnBoxes) {
    host.typeSpans({5});
    for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.5;
    f.Combo1.setText("C30/37");
    f.Combo2.setText("B500B");
    f.Combo3.setText("B500B");
    f.Combo5.setText("16");
    f.Combo6.setText("16");
    f.btgbjalke = -1;
    f.minantuk = 2;
    f.minantok = 2;
    double mode = -1;
    for (const char* box : {"1", "2", "3"}) {
        SCOPED_TRACE(box);
        host.forget();
        f.Combo16.setText(box);
        f.Combo25.setText("2");
        f.btgmatdata(mode);
        EXPECT_EQ(host.messageTexts().size(), std::string(box) == "1" ? 1u : 0u);
    }
    // A column updates the covers and spacings but leaves the boxes.
    f.btgbjalke2 = -1;
    f.Combo9.setText("30");
    f.Combo16.setText("1");
    mode = 0;
    host.forget();
    f.btgmatdata(mode);
    EXPECT_DOUBLE_EQ(f.tackuk, 0.03);
    EXPECT_EQ(f.Combo16.text(), "1");
    EXPECT_TRUE(host.messageTexts().empty());
}

}  // namespace

namespace {

// A column of 300 x 300 mm on 4 m under 10 kN/m, calculated: its drawn
// utilisation row.
std::string pelare(TestHost& h) {
    h.typeLine("4");
    h.answer({"10"});
    h.choose(h.form->trap);
    h.answer({"300", "300"});
    h.choose(h.form->btgpel);
    h.click(h.form->Command2);
    h.runCalculation();
    for (const std::string& r : h.windowRows())
        if (r.find("Utnyttjad") != std::string::npos) return r;
    return "";
}

}  // namespace

// A prestressed project whose tendon cannot be computed stops its
// calculation while the beam is still taken at the tensioning, with the
// young concrete's modulus. That state stayed: after "&Ny" every concrete
// section was designed as young concrete, a column of C25/30 demoulded at
// 70% with E = 30000 + 300 (0.7 x 25 - 30) = 26250 MPa instead of the
// grade's 31000 MPa, its long-term utilisation lower than where the project
// was opened and not calculated, and a slab demoulded at 70% was told
// "Minst K8 krävs". The next calculation starts from the finished member.
TEST(Spanningsstadium, AStoppedCalculationLeavesNoYoungConcreteToTheNextBeam) {
    std::string rader[2];
    for (bool berakna : {false, true}) {
        TestHost h;
        runHintsSeen(*h.form);
        std::filesystem::copy_file(std::filesystem::path(VELTRUM_FIXTURES) / "hostile-projects" /
                                       "file-prestressed-tendon-not-computable.vtb",
                                   h.host("c:\\dudidor\\veltrum\\spann.vtb"));
        h.typeLine("spann");
        if (berakna) h.runCalculation();
        h.choose(h.form->ny);
        rader[berakna] = pelare(h);
        EXPECT_EQ(h.form->Combo1.text(), "C25/30");
        EXPECT_EQ(h.form->btge, 31000) << (berakna ? "calculated" : "opened");
    }
    EXPECT_EQ(rader[1], rader[0]);
}

namespace {

// A slab of 250 mm over 8 m under 5 kN/m, its concrete panel open.
void attaMetersPlatta(TestHost& h) {
    Form1& f = *h.form;
    runHintsSeen(f);
    f.jalplinje = 3;
    h.typeLine("8");
    h.answer({"5"});
    h.choose(f.trap);
    h.answer({"250"});
    h.choose(f.btgplatta);
}

// The slab prestressed with 500 kN in the concrete panel, calculated.
void spannplatta(TestHost& h) {
    Form1& f = *h.form;
    attaMetersPlatta(h);
    h.click(f.Check2);
    f.Combo12.setText("500");
    h.click(f.Command2);
    h.runCalculation();
}

}  // namespace

// Prestressing chooses C28/35 and class Btg I in the panel, and "&Ny" gives
// them back to a new panel's defaults. A steel section given to the
// prestressed slab takes the prestressing off the beam but left its tick
// and its grade, so "&Ny" kept them: the next column was designed in C28/35
// and Btg I (E 32000 MPa instead of C25/30's 31000, and a lower long-term
// utilisation than after "&Ny" on the prestressed slab itself). It now
// starts from the defaults, as after a prestressed beam.
TEST(Spanningsstadium, TheResetAfterAPrestressedBeamMadeSteelGivesTheGradeBack) {
    std::string rader[2];
    for (bool stal : {false, true}) {
        TestHost h;
        Form1& f = *h.form;
        spannplatta(h);
        ASSERT_EQ(f.Combo1.text(), "C28/35");
        if (stal) {
            h.typeLine("6");
            stalbalk::profil(h, f.hea, "240");
            h.runCalculation();
        }
        h.choose(f.ny);
        rader[stal] = pelare(h);
        EXPECT_EQ(f.Combo1.text(), "C25/30");
        EXPECT_EQ(f.Combo7.text(), "Btg II");
        EXPECT_EQ(f.btge, 31000) << (stal ? "made steel" : "prestressed");
    }
    EXPECT_EQ(rader[1], rader[0]);
}

// A steel section after a prestressed slab takes the prestressing off: only
// what prestressing set gives way, to what the panel showed before the
// switch. A C40/50 the user chose stays (it became C25/30), and so does a
// class "Btg III"; the C25/30 that prestressing raised to C28/35, and its
// "Btg I", go back.
TEST(Spanningsstadium, TakingThePrestressingOffKeepsTheGradeTheUserChose) {
    struct Fall {
        const char *grad, *klass;    // chosen before the switch
        const char *spannd, *efter;  // the grade with prestressing, and after the steel
    } fall[] = {{"C40/50", "Btg III", "C40/50", "C40/50"}, {"C25/30", "Btg II", "C28/35", "C25/30"},
                {"C20/25", "Btg II", "C28/35", "C20/25"}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.grad);
        TestHost h;
        Form1& f = *h.form;
        attaMetersPlatta(h);
        for (int i = 0; i < f.Combo1.listCount(); ++i)
            if (f.Combo1.list(i) == c.grad) f.Combo1.userChoose(i);
        for (int i = 0; i < f.Combo7.listCount(); ++i)
            if (f.Combo7.list(i) == c.klass) f.Combo7.userChoose(i);
        ASSERT_EQ(f.Combo1.text(), c.grad);
        ASSERT_EQ(f.Combo7.text(), c.klass);
        h.click(f.Check2);
        EXPECT_EQ(f.Combo1.text(), c.spannd);
        EXPECT_EQ(f.Combo7.text(), "Btg I");
        f.Combo12.setText("500");
        h.click(f.Command2);
        stalbalk::profil(h, f.hea, "240");
        EXPECT_EQ(f.spannval, 0);
        EXPECT_EQ(f.Combo1.text(), c.efter);
        EXPECT_EQ(f.Combo7.text(), c.klass);
    }
}

namespace {

// The numbers of the window row with the label, e.g. "R" or "Mf"; a label
// with a subscript may stand as "M" with the "f" alone on the row below.
std::vector<double> radtal(const std::vector<std::string>& rader, const std::string& etikett) {
    std::vector<double> tal;
    for (std::size_t i = 0; i < rader.size(); ++i) {
        const std::string& r = rader[i];
        std::size_t n = 0;
        if (r.rfind(etikett + " ", 0) == 0)
            n = etikett.size();
        else if (etikett.size() == 2 && r.rfind(etikett.substr(0, 1) + " ", 0) == 0 && i + 1 < rader.size() &&
                 rader[i + 1] == etikett.substr(1))
            n = 1;
        else
            continue;
        std::istringstream in(r.substr(n));
        for (double v; in >> v;) tal.push_back(v);
    }
    return tal;
}

}  // namespace

// A steel section given to a prestressed slab takes the prestressing off
// the beam, but its tendon stayed as loads: the HEA 240 typed over 6 m
// after a slab prestressed with 500 kN carried the tendon's anchor moment
// and deviation forces (a support moment of -3.21 at a simple support,
// reactions 2.6 and 1.55, the beam bent upwards 5.6 mm). Under its own
// weight alone the simply supported beam has equal reactions R = qL/2, no
// support moment and its span moment qL^2/8 = R L / 4.
TEST(Spanningsstadium, ASteelSectionOnAPrestressedSlabLeavesNoTendonLoads) {
    TestHost h;
    Form1& f = *h.form;
    spannplatta(h);
    ASSERT_NE(f.linkraftv, 0) << "the slab is prestressed";
    h.typeLine("6");
    stalbalk::profil(h, f.hea, "240");
    h.runCalculation();
    const std::vector<std::string> rader = h.windowRows();
    ASSERT_TRUE(holdsText(rader, "HEA240"));
    const std::vector<double> R = radtal(rader, "R"), Mf = radtal(rader, "Mf"), y = radtal(rader, "y");
    ASSERT_EQ(R.size(), 2u);
    EXPECT_EQ(R[0], R[1]);
    ASSERT_EQ(Mf.size(), 1u);
    EXPECT_NEAR(Mf[0], R[0] * 6 / 4, 0.01);
    EXPECT_TRUE(radtal(rader, "Ms").empty());
    ASSERT_EQ(y.size(), 1u);
    EXPECT_GT(y[0], 0) << "the beam bends down under its weight";
    EXPECT_EQ(f.linkraftv, 0);
    EXPECT_EQ(f.pkstart, 0);
    EXPECT_EQ(f.pl2grp, -1);
    for (int i = 0; i <= f.antdel; ++i) EXPECT_EQ(f.normpkt(i), 0) << i;
}
