// The value rows of a single load case that only some beams get: the
// moments of a rotational restraint ("insp") and the bending stresses of a
// steel beam shown as stresses ("sig."), on a beam built as a user does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

void linjelast(TestHost& h, double q) {
    h.answer({rt::Str(q)});
    h.form->trap_Click();
}

// A column under a support: "support length", a negative length for a
// column fixed at its foot; without EI it has the beam's.
void ben(TestHost& h, const std::string& svar) {
    h.answer({svar});
    h.form->ben_Click();
}

// S355 shown as stresses, chosen in the steel panel.
void s355MedSpanningar(TestHost& h) {
    Form1& f = *h.form;
    stalbalk::s355IPanelen(h);
    h.click(f.Option4);
    h.click(f.Command9);
}

// One span of 6 m without self weight, an IPE 300 of S355 shown as
// stresses, under 10 kN/m.
void ipe300UnderTioMedSpanningar(TestHost& h) {
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    s355MedSpanningar(h);
    h.answer({"300"});
    h.form->ipe_Click();
    linjelast(h, 10);
}

// The entries of the window row with the label, by position: the texts of
// the row split at single blanks (an empty text keeps its place).
std::vector<std::string> rowEntries(const TestHost& h, const std::string& etikett) {
    for (const std::string& r : h.windowRows()) {
        if (r.rfind(etikett + " ", 0) != 0) continue;
        std::vector<std::string> v;
        size_t p = etikett.size() + 1;
        for (size_t q; (q = r.find(' ', p)) != std::string::npos; p = q + 1) v.push_back(r.substr(p, q - p));
        v.push_back(r.substr(p));
        return v;
    }
    return {};
}

// A column under one end of the 6 m span, as long as the span, fixed at its
// foot and as stiff as the beam: the end's rotational stiffness is
// k = 4 EI / L, and with the far end pinned the clamping moment under q is
//   M = (q L^2 / 8) / (1 + 3 EI / (k L)) = (q L^2 / 8) / (1 + 3/4) = q L^2 / 14,
// 25.71 kNm for q = 10 kN/m; 0.2571 kNm for q = 0.1 kN/m.
// The row shows the restraint's moment: hogging at the left end is
// negative, as the moment line starts there; at the right end the
// restraint's moment is the moment line's with the opposite sign. A moment
// below 1 keeps the sign a larger one has.
TEST(Enkelfallsrader, ClampingMomentOfAColumnUnderAnEnd) {
    struct Fall {
        const char* ben;
        double q;
        std::vector<std::string> insp;
        int fast;  // the restrained end: 0 left, 1 right
    } fall[] = {
        {"0 -6", 10, {"-25.7", ""}, 0},
        {"1 -6", 10, {"", "25.7"}, 1},
        {"0 -6", 0.1, {"-.26", ""}, 0},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.ben + std::string(" q=") + rt::Str(c.q));
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
        linjelast(h, c.q);
        ben(h, c.ben);
        h.runCalculation();
        ASSERT_EQ(f.nedbrad, -1);
        EXPECT_NEAR(std::abs(f.inspmom(c.fast)), c.q * 36 / 14, 0.003 * c.q * 36 / 14);
        EXPECT_EQ(rowEntries(h, "insp"), c.insp);
        // The moment line ends at the clamping moment, hogging.
        EXPECT_EQ(f.moment(c.fast == 0 ? 0 : f.antdel), c.fast == 0 ? f.inspmom(0) : -f.inspmom(1));
        EXPECT_LT(f.moment(c.fast == 0 ? 0 : f.antdel), 0);
    }
    // Without a restraint there is no such row.
    TestHost h;
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    linjelast(h, 10);
    h.runCalculation();
    EXPECT_EQ(h.form->nedbrad, 0);
    EXPECT_TRUE(rowEntries(h, "insp").empty());
    EXPECT_FALSE(rowEntries(h, "Mf").empty());
}

// The IPE 300 with the same column under its left end (EI of the beam), so
// that the support has a moment: M1 = q L^2 / 14 = 25.71 kNm; the left
// reaction q L / 2 + M1 / L = 34.29 kN and the largest span moment
// 34.29^2 / (2 q) - 25.71 = 33.06 kNm. Over the elastic section modulus of
// IPE 300, W = 557.1 cm3 (EN 10365), the stresses are
//   support 25714 / 557.1 = 46.2 MPa, span 33061 / 557.1 = 59.3 MPa;
// the pinned right end has none. Without the column the span moment is
// q L^2 / 8 = 45 kNm: 45000 / 557.1 = 80.8 MPa.
TEST(Enkelfallsrader, BendingStressesOfASteelBeam) {
    struct Fall {
        bool medBen;
        double stod, falt;
    } fall[] = {{true, 46.16, 59.35}, {false, 0, 80.78}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.medBen);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(ipe300UnderTioMedSpanningar(h));
        if (c.medBen) ben(h, "0 -6");
        h.runCalculation();
        ASSERT_EQ(f.sigmaval, -1);
        ASSERT_TRUE(f.stalsekt());
        // The section evaluation gives the stresses' modulus at every
        // point: 557.1 cm3 within the catalogue's rounding.
        for (int i : {0, 600, 1200}) EXPECT_NEAR(f.mlang(i), 557.1, 0.5) << i;
        // Left support, span, right support.
        const std::vector<std::string> sig = rowEntries(h, "sig.");
        ASSERT_EQ(sig.size(), 3u);
        if (c.medBen) EXPECT_NEAR(rt::Val(sig[0]), c.stod, 0.06);
        else EXPECT_EQ(sig[0], "");
        EXPECT_NEAR(rt::Val(sig[1]), c.falt, 0.06);
        EXPECT_EQ(sig[2], "");
    }
}

// On paper the label is the sigma of the Greek font (drawn as the Greek
// letter), and the values that follow are in the report font again.
TEST(Enkelfallsrader, PrintedStressLabelIsSigma) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(ipe300UnderTioMedSpanningar(h));
    h.runCalculation();
    f.resrad2(0);
    const auto& ops = h.printer.ops;
    const auto s = std::find_if(ops.begin(), ops.end(), [](const rt::DrawOp& o) {
        return o.kind == rt::DrawOp::Text && o.text == "σ";
    });
    ASSERT_NE(s, ops.end());
    const auto v = std::find_if(s + 1, ops.end(), [](const rt::DrawOp& o) {
        return o.kind == rt::DrawOp::Text && !o.text.empty();
    });
    ASSERT_NE(v, ops.end());
    EXPECT_EQ(v->text, "80.8");
    EXPECT_EQ(v->fontName, "Arial");
}


// A q-project (saved as "q1" in the program folder) of the IPE 300 shown as
// stresses under 10 kN/m on 6 m: its moment line stands against a value
// grid with no rows of support moments, span moments or reactions, on the
// screen as on paper; its stress row shows, where the rows stand, the span
// stress q L^2 / 8 / W = 45000 / 557.1 = 80.8 MPa.
TEST(Enkelfallsrader, AQProjectShowsItsStressesAndNoOtherRows) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(ipe300UnderTioMedSpanningar(h));
    h.choose(f.sparsom);
    f.Text1.setText("q1");
    h.click(f.Command1);
    ASSERT_EQ(f.qflagga, -1);
    h.runCalculation();
    for (const char* t : {"Ms", "Mf", "R"}) EXPECT_TRUE(rowEntries(h, t).empty()) << t;
    const std::vector<std::string> sig = rowEntries(h, "sig.");
    ASSERT_EQ(sig.size(), 3u);
    EXPECT_NEAR(rt::Val(sig[1]), 80.78, 0.06);
    h.printer.ops.clear();
    f.resrad2(0);
    std::vector<std::string> papper;
    double y = 0;
    for (const rt::DrawOp& o : h.printer.ops)
        if (o.kind == rt::DrawOp::Text && !o.text.empty()) {
            papper.push_back(o.text);
            if (o.text == "σ") y = o.y1;
        }
    EXPECT_EQ(papper, (std::vector<std::string>{"σ", "80.8"}));
    EXPECT_EQ(y, 190);
}

// An influence line is the deflection line of a unit kink (here at 1 m):
// its moment line bends the beam far beyond anything it carries, and no
// rows show the moments or stresses of that case, though the beam is shown
// as stresses.
TEST(Enkelfallsrader, AnInfluenceLineShowsNoRows) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(ipe300UnderTioMedSpanningar(h));
    h.runCalculation();
    ASSERT_FALSE(rowEntries(h, "sig.").empty());
    h.answer({"1"});
    h.choose(f.infmom);
    ASSERT_EQ(f.inflmod, -1);
    for (const char* t : {"Ms", "Mf", "R", "sig."}) EXPECT_TRUE(rowEntries(h, t).empty()) << t;
    h.printer.ops.clear();
    f.resrad2(0);
    for (const rt::DrawOp& o : h.printer.ops) EXPECT_FALSE(o.kind == rt::DrawOp::Text && !o.text.empty()) << o.text;
}

// A welded I of S355 shown as stresses, flanges 200 x 16, web 8, welds a 4,
// whose depth grows from 300 mm at the left support to 600 mm at the right
// (h = 300 + 50 x), under 10 kN/m over the 6 m span: M = 5 x (6 - x). Its
// modulus follows the depth, W = 2 I / h with
//   I = 2 (200 16^3 / 12 + 200 16 ((h - 16) / 2)^2) + 8 (h - 32)^3 / 12
//     + 2 * 0.5 r^2 (h / 2 - 16 - r / 5)^2,
// the last term the two fillets of the welds, leg r = a sqrt 2 = 5.66 mm.
// The largest stress M / W stands left of midspan: 30.1 MPa near x = 2.4 m
// (h = 420, I = 3.014e8 mm4, W = 1435 cm3, M = 43.2 kNm). In aluminium the
// section is checked by its elastic stresses, with the smaller fibre
// modulus: the same W for this symmetric section, and the same moments on
// the single span.
TEST(Enkelfallsrader, BendingStressesOfAWeldedBeamOfVaryingDepth) {
    double storst = 0;
    for (double x = 0; x <= 6; x += 0.005) {
        const double h = 300 + 50 * x, a = (h - 16) / 2, hw = h - 32, r = 4 * std::sqrt(2.0);
        const double I = 2 * (200 * 16 * 16 * 16 / 12.0 + 200 * 16 * a * a) + 8 * hw * hw * hw / 12 +
                         r * r * std::pow(h / 2 - 16 - r / 5, 2);
        storst = std::max(storst, 5 * x * (6 - x) * 1e6 / (2 * I / h));
    }
    EXPECT_NEAR(storst, 30.1, 0.05);
    for (bool aluminium : {false, true}) {
        SCOPED_TRACE(aluminium ? "aluminium" : "steel");
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
        s355MedSpanningar(h);
        if (aluminium) {
            h.answer({""});
            f.alum_Click();
            ASSERT_EQ(f.emodalu, 70000000);
        }
        h.answer({"200 16 8 4", "300 600"});
        f.egepro_Click();
        linjelast(h, 10);
        h.runCalculation();
        ASSERT_EQ(f.sigmaval, -1);
        ASSERT_TRUE(f.stalsekt());
        EXPECT_EQ(f.klass3ok, aluminium ? -1 : 0);
        // Left support, span, right support: the pinned ends carry none.
        const std::vector<std::string> sig = rowEntries(h, "sig.");
        ASSERT_EQ(sig.size(), 3u);
        EXPECT_EQ(sig[0], "");
        EXPECT_NEAR(rt::Val(sig[1]), storst, 0.06);
        EXPECT_EQ(sig[2], "");
    }
}

}  // namespace

namespace {

// The texts drawn on the window in bold at (x, y).
std::vector<std::string> fetaTexter(const TestHost& h, double x, double y) {
    std::vector<std::string> t;
    for (const rt::DrawOp& o : h.window.ops)
        if (o.kind == rt::DrawOp::Text && o.bold && o.x1 == x && o.y1 == y) t.push_back(o.text);
    return t;
}

}  // namespace

// A 6 m IPE 300 under 10 kN/m with a normal force of 100 kN at its end
// (no self weight): the rows start with the normal force R = 100 kN in
// bold at the left of the beam line; without the force there is none.
TEST(Enkelfallsrader, TheNormalForceStandsLeftOfTheBeam) {
    for (const bool normal : {true, false}) {
        SCOPED_TRACE(normal);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
        stalbalk::ipeS355(h, "300");
        linjelast(h, 10);
        if (normal) {
            h.answer({"100"});
            h.choose(f.normalkr);
        }
        h.runCalculation();
        ASSERT_EQ(f.nkaktiv, normal ? -1 : 0);
        EXPECT_EQ(fetaTexter(h, 10, 115), normal ? std::vector<std::string>{"R= 100"} : std::vector<std::string>{});
        // The rows keep their place under it.
        EXPECT_FALSE(rowEntries(h, "Mf").empty());
    }
}

// A beam given by its stiffness alone, EI = 100 kNm2, one span of 6 m under
// 10 kN/m: y = 5 q L^4 / (384 EI) = 1.6875 m, L/y = 3.6. A fresh session
// asks at least L/10 of the automatic sizing, so the span fails it.
TEST(Enkelfallsrader, AFreshSessionAsksLOver10) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    h.answer({"100"});
    h.choose(f.emodul);
    linjelast(h, 10);
    h.runCalculation();
    ASSERT_GT(f.antstyv, 0);
    ASSERT_NEAR(f.faltres(0), 5 * 10 * 1296 / (384 * 100.0), 0.01);
    EXPECT_EQ(f.dimandr, -1);
}

// The span moment stands under the point where it occurs, on the window
// and on paper: a 6 m span under 20 kN at a, M = P a (L - a) / L at a. The
// row maps the beam onto 21.6 .. 621.6, so the text is centred at
// 21.6 + 600 a / L, within 4 units: the row lays a text out at least two
// layout units (16) wide, by its width on the window. Off the middle it
// stood at mid-span.
TEST(Enkelfallsrader, TheSpanMomentStandsWhereItOccurs) {
    struct Fall {
        double a;
        const char* mf;
    };
    for (const Fall& k : {Fall{1.5, "22.5"}, {3, "30"}, {4.5, "22.5"}}) {
        SCOPED_TRACE(k.a);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({6});
        h.answer({"20 " + rt::Trim(rt::Str(k.a))});
        h.choose(f.plast);
        h.runCalculation();
        EXPECT_NEAR(20 * k.a * (6 - k.a) / 6, std::stod(k.mf), 1e-9);
        f.resrad2(0);
        for (const rt::RecordingCanvas* c : {&h.window, &h.printer}) {
            SCOPED_TRACE(c == &h.window ? "window" : "page");
            const auto etikett = std::find_if(c->ops.begin(), c->ops.end(), [](const rt::DrawOp& o) {
                return o.kind == rt::DrawOp::Text && o.text == "Mf";
            });
            ASSERT_NE(etikett, c->ops.end());
            const auto v = std::find_if(etikett + 1, c->ops.end(), [&](const rt::DrawOp& o) {
                return o.kind == rt::DrawOp::Text && o.y1 == etikett->y1 && rt::Trim(o.text) == k.mf;
            });
            ASSERT_NE(v, c->ops.end());
            rt::RecordingCanvas matt;
            matt.fontSize = v->fontSize;
            EXPECT_NEAR(v->x1 + matt.textWidth(v->text) / 2, 21.6 + 600 * k.a / 6, 4);
        }
    }
}
