// The concrete design's strengths, the concrete calculator (typed forces
// and typed bars), slab texts, the size factor of the shear capacity, the
// factors for loads near the supports, keep mode and the capacities of
// given bars, against hand calculation with BBK's equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "support/betong.h"

namespace {

class Btgkalkyl : public btgbalk::Fyrameter {
protected:
    // The calculator on for the concrete section.
    void kalkylator() {
        f.armdirekt.setCaption("Betongkalkylator");
        f.armdirekt_Click();
        ASSERT_EQ(f.direkt, -1);
        host.forget();
    }
    void skriv(ui::TextBox& t, const std::string& text) {
        t.setText("");
        for (char c : text) t.userKey(static_cast<unsigned char>(c));
        t.userKey(13);
    }
    void strengths() {
        double mode = -2;
        f.btgdim(mode);
    }
};

// Design strengths by safety class and grade (kN/m2 for the steel):
//   class "3": 500 / 1.15 / 1.2 x 1000 = 362 319; "0": 1000 fyk = 500 000;
//   "nskr": 900 x 500 = 450 000 (fyk above 431), Ks40 of 16 mm (fyk 400):
//   1100 x 400 = 440 000; Nps700: 900 x 700 = 630 000, capped at 558 000.
//   Concrete: fcd = fcck / 1.5 / gamma_n, "0" fcck / 1.2, "nskr" 1.1 fcck / 1.2.
TEST_F(Btgkalkyl, DesignStrengthsByClass) {
    struct Fall {
        const char* klass;
        const char* grad;
        double fyd, fcd;
    } fall[] = {
        {"3", "B500B", 500 / 1.15 / 1.2 * 1000, 29 / 1.5 / 1.2},
        {"2", "B500B", 500 / 1.15 / 1.1 * 1000, 29 / 1.5 / 1.1},
        {"1", "B500B", 500 / 1.15 * 1000, 29 / 1.5},
        {"0", "B500B", 500000, 29 / 1.2},
        {"nskr", "B500B", 450000, 1.1 * 29 / 1.2},
        {"nskr", "Ks40", 440000, 1.1 * 29 / 1.2},
        {"nskr", "Nps700", 558000, 1.1 * 29 / 1.2},
    };
    f.Combo6.setText("16");
    for (const Fall& c : fall) {
        f.Combo4.setText(c.klass);
        f.Combo3.setText(c.grad);
        strengths();
        EXPECT_NEAR(f.pelfsd, c.fyd, 1e-6) << c.klass << " " << c.grad;
        EXPECT_NEAR(f.pelfcc, c.fcd, 1e-9) << c.klass << " " << c.grad;
    }
    // The beam ends are the model's again after the early return.
    EXPECT_EQ(f.stodx(0), 0);
    EXPECT_EQ(f.stodx(1), f.totlangd);
}

// "Btg II" limits fcck to 24 (message once), "Btg III" to 11.5 and fctk to
// 1.05 without a message; C20/25 (fcck 19) is below the limit of "Btg II".
TEST_F(Btgkalkyl, ExecutionClassLimits) {
    f.Combo7.setText("Btg II");
    strengths();
    EXPECT_EQ(f.btgfck, 24);
    EXPECT_NEAR(f.pelfcc, 24 / 1.5 / 1.2, 1e-9);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{f.medd(249)});
    strengths();
    EXPECT_EQ(host.messageTexts().size(), 1u);
    f.Combo7.setText("Btg III");
    strengths();
    EXPECT_EQ(f.btgfck, 11.5);
    EXPECT_NEAR(f.btgfct, 1.05 / 1.5 / 1.2, 1e-9);
    f.Combo1.setText("C20/25");
    f.Combo7.setText("Btg II");
    strengths();
    EXPECT_EQ(f.btgfck, 19);
    EXPECT_EQ(host.messageTexts().size(), 1u);
}

// The panel's counts of a beam above 90 and spacings of a slab below 25 are
// taken back to "2" and "300".
TEST_F(Btgkalkyl, PanelDefaults) {
    f.Combo25.setText("150");
    strengths();
    EXPECT_EQ(f.Combo25.text(), "2");
    EXPECT_EQ(f.Combo16.text(), "2");
    f.btgbjalke = 0;
    f.Combo25.setText("4");
    strengths();
    EXPECT_EQ(f.Combo25.text(), "300");
    EXPECT_EQ(f.Combo16.text(), "300");
}

// The calculator: M = 50 kNm on the 300 mm beam is 166.67 kNm/m, the span
// design of the light load (btgdim_test): " 1.1f20". A hogging -30 kNm is
// 100 kNm/m over the support at d = 0.452: m = 100 / (0.452^2 16111) =
// 0.03038, w = 0.03086, As = 100 / (362319 x 0.452 x 0.98457) =
// 6.2019e-4 m2/m, 0.3 x 6.2019e-4 / 2.0106e-4 = 0.925 bars -> " 1f16".
TEST_F(Btgkalkyl, CalculatorDesignsTypedMoments) {
    kalkylator();
    skriv(f.Text2, "50");
    EXPECT_EQ(f.Text5.text(), " 1.1f20");
    EXPECT_EQ(f.btgmkalk, 50);
    skriv(f.Text2, "-30");
    EXPECT_EQ(f.Text5.text(), " 1f16");
    // Only the note that the calculator designs the bottom bars.
    for (const std::string& m : host.messageTexts()) EXPECT_EQ(m, f.medd(163));
    host.forget();
    skriv(f.Text2, "50 30 10 -5");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"No tension"});
    EXPECT_EQ(f.btgmlang, "30");
    EXPECT_EQ(f.btgnkalk, "10");
    host.forget();
    skriv(f.Text2, "30 50");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Långtidsmoment > Brottstadiemoment"});
    // The beam's ends stay the model's.
    EXPECT_EQ(f.stodx(0), 0);
    EXPECT_EQ(f.stodx(1), 4);
}

// The print command collects the calculator's concrete result on the
// calculator page: the headline typed into its box "Underrubrik", the typed
// forces and the designed bars (not the bars as the headline).
TEST_F(Btgkalkyl, CalculatorResultOnThePage) {
    kalkylator();
    ASSERT_EQ(f.Label4.caption(), f.medd(342));
    f.Text4.setText("Balk B1");
    skriv(f.Text2, "50 30");
    ASSERT_EQ(f.Text5.text(), " 1.1f20");
    f.preint_Click();
    f.preint_Click();
    host.click(f.Command4);
    ASSERT_EQ(host.printer.documents, 1);
    const std::vector<std::string> t = host.printer.texts();
    auto skrev = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
    EXPECT_TRUE(skrev("Balk B1"));
    EXPECT_FALSE(skrev(" 1.1f20"));
    EXPECT_TRUE(skrev(" M=50"));
    // On paper the bar sign is the Greek phi.
    EXPECT_TRUE(skrev(f.medd(348) + " 1.1φ20"));
    EXPECT_TRUE(skrev(" M-lång=30"));
}

// Capacity of 3 bars of 16 mm, 300 x 500, cover 30, class "2":
//   d = 0.5 - 0.03 - 0.008 = 0.462, As = 3 x 3.141 x 0.016^2 / 4 = 6.0307e-4,
//   fyd = 500 / 1.15 / 1.1 = 395 257 kN/m2, fcd = 29 / 1.5 / 1.1 = 17.576,
//   w = fyd As / (b d fcd) = 0.09785, M = w (1 - w/2) b d^2 fcd = 104.74.
TEST_F(Btgkalkyl, CalculatorCapacityOfTypedBars) {
    f.Combo4.setText("2");
    f.Combo6.setText("16");  // a new diameter sets its cover: the cover after it
    f.Combo9.setText("30");
    f.Combo3.setText("B500B");
    kalkylator();
    skriv(f.Text5, "3f16");
    EXPECT_NEAR(f.typarea, 3 * 3.141 * 0.016 * 0.016 / 4, 1e-12);
    EXPECT_EQ(f.Text2.text(), " 104.7");
    EXPECT_EQ(f.typarm, 0);
    // Above 300 kNm the capacity is a whole number: 12 bars of 20 mm at
    //   d = 0.46, As = 3.7692e-3, w = 0.614, M = 0.4256 x 0.3 x 0.2116 x 17576 = 475.
    f.Combo6.setText("20");
    f.Combo9.setText("30");
    skriv(f.Text5, "12f20");
    const double as = 12 * 3.141 * 0.02 * 0.02 / 4, d = 0.5 - 0.03 - 0.01;
    const double fyd = 500 / 1.15 / 1.1 * 1000, fcd = 29 / 1.5 / 1.1 * 1000;
    const double w = fyd * as / (0.3 * d * fcd);
    EXPECT_EQ(f.Text2.text(), rt::Str(std::nearbyint(w * (1 - w / 2) * 0.3 * d * d * fcd)));
}

// The crack line (nu, srm, eps) that the service check writes on the screen.
bool sprickrad(TestHost& host) {
    for (const std::string& t : host.window.texts())
        if (t.rfind(" (ny=", 0) == 0) return true;
    return false;
}

// The typed bars of a beam: a number, f and a diameter. "4.9f163f16" gave a
// capacity of -154567.3 kNm and a crack width: a text that is no bar
// description is refused with a message, and no result stands beside it.
// Panel: class 3, B500B, bottom bars 20 mm at 40 mm cover: d = 0.45,
// fyd = 362319 kN/m2, fcd = 16111 kN/m2.
//   3f16: As = 3 x 3.141 x 0.016^2 / 4 = 6.0307e-4, w = 362319 As / (0.3 x
//   0.45 x 16111) = 0.10047, M = w (1 - w/2) 0.3 x 0.45^2 x 16111 = 93.4.
//   4.9f163 is a bar description, but As = 0.10222 gives w = 17.0: the
//   compression zone would be 17 times the effective depth, where the
//   block's capacity w (1 - w/2) has fallen below zero.
TEST_F(Btgkalkyl, CalculatorRefusesATextThatIsNoBarDescription) {
    kalkylator();
    for (const char* text : {"3F16", "3 f 16", " 3f16 "}) {
        skriv(f.Text5, text);
        EXPECT_EQ(f.Text2.text(), " 93.4") << text;
    }
    // The crack line (nu, srm, eps) of the bars under a long-term moment.
    const std::string fyrahundraSiffror = "1" + std::string(400, '0') + "f16";  // a count beyond any number
    for (const char* text : {"4.9f163f16", "3x16", "f16", "3f", "-", "10c150", "0f16", "3f-16", "3f1e5",
                             fyrahundraSiffror.c_str()}) {
        skriv(f.Text2, "100 60");
        skriv(f.Text5, "3f16");
        ASSERT_TRUE(sprickrad(host));
        host.forget();
        // While the message is shown no capacity or crack width of the
        // check before stands beside it.
        std::vector<bool> resultatVidMeddelandet;
        host.dialogs.whileShown = [&](const std::string&) {
            resultatVidMeddelandet.push_back(sprickrad(host) || !f.Text2.text().empty() || !f.Text6.text().empty());
        };
        skriv(f.Text5, text);
        host.dialogs.whileShown = nullptr;
        EXPECT_EQ(resultatVidMeddelandet, std::vector<bool>{false}) << text;
        EXPECT_EQ(host.messageTexts(),
                  std::vector<std::string>{"Armeringen \"" + rt::Trim(text) +
                                           "\" kan inte läsas: skriv antalet stänger, f och diametern i mm, t ex 3f16."})
            << text;
        EXPECT_EQ(f.Text2.text(), "") << text;
        EXPECT_EQ(f.Text6.text(), "") << text;
        EXPECT_FALSE(sprickrad(host)) << text;
    }
    host.forget();
    skriv(f.Text5, "4.9f163");
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"Armeringen \"4.9f163\" är för stor för tvärsnittet: tryckzonen skulle bli "
                                       "högre än den effektiva höjden."});
    EXPECT_EQ(f.Text2.text(), "");
    EXPECT_EQ(f.Text6.text(), "");
    EXPECT_FALSE(sprickrad(host));
}

// A check uses only what its boxes show. The bars 3f16 carry 93.4 kNm (the
// test above): their crack width is that of the long-term moment that the
// force box shows, and the box then shows the capacity with it. With no
// long-term moment in the box (emptied by a refusal, or never typed) there
// is no crack width; a long-term moment above the capacity is refused as
// one above the typed moment is, with no crack width.
TEST_F(Btgkalkyl, TheCrackWidthOfTypedBarsIsThatOfTheForceBox) {
    kalkylator();
    skriv(f.Text2, "100 60");
    skriv(f.Text5, "3f16");
    EXPECT_EQ(f.Text2.text(), " 93.4 60");
    EXPECT_NE(f.Text6.text(), "");
    EXPECT_TRUE(sprickrad(host));
    // A refusal empties the force box: the 60 typed before is not used.
    skriv(f.Text5, "3x16");
    ASSERT_EQ(f.Text2.text(), "");
    host.forget();
    skriv(f.Text5, "3f16");
    EXPECT_EQ(f.Text2.text(), " 93.4");
    EXPECT_EQ(f.Text6.text(), "");
    EXPECT_FALSE(sprickrad(host));
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{});
    // 100 kNm long-term is more than the 93.4 kNm the bars carry.
    skriv(f.Text2, "150 100");
    host.forget();
    skriv(f.Text5, "3f16");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Långtidsmoment > Brottstadiemoment"});
    EXPECT_EQ(f.Text2.text(), " 93.4 100");
    EXPECT_EQ(f.Text6.text(), "");
    EXPECT_FALSE(sprickrad(host));
}

// The force box takes numbers only: "tio" read as 0 designed "-", and
// "1e308" escaped the check. Either is refused naming the box and the
// value (the "1e308" named no box), and no result of the check before
// stays: no bars, no crack width,
// no crack line, nothing waiting for the page. A new design that needs no
// bars (M 24.32 kNm with 500 kN compression: the force takes
//   500 / 362319 / 0.3 = 4.6e-3 m2/m, more than the moment
//   (24.32 + 500 x (0.25 - 0.04 - 0.01)) / 0.3 = 414 kNm/m needs,
//   about 414 / (362319 x 0.45 x 0.9) = 2.8e-3 m2/m)
// shows no bars of the one before, though the menu keeps the bars of the
// beam ("armer" ticked), which left the box as it stood.
TEST_F(Btgkalkyl, TheForceBoxRefusesTextsAndLeavesNoOldResult) {
    kalkylator();
    const std::string ruta = "\"" + rt::Trim(f.medd(345)) + "\"";
    const struct {
        const char* text;
        std::string meddelande;
    } fall[] = {
        {"tio", "Värdet \"tio\" i rutan " + ruta + " kan inte läsas: skriv tal åtskilda av mellanslag."},
        {"100 6o", "Värdet \"6o\" i rutan " + ruta + " kan inte läsas: skriv tal åtskilda av mellanslag."},
        {"1e308", "Värdet \"1e308\" i rutan " + ruta +
                      " är för stort: kalkylatorn tar krafter, moment och längder upp till 1e6 (kN, kNm, m)."},
        {"1e309 30", "Värdet \"1e309\" i rutan " + ruta +
                         " är för stort: kalkylatorn tar krafter, moment och längder upp till 1e6 (kN, kNm, m)."},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.text);
        skriv(f.Text2, "100 60");
        ASSERT_NE(f.Text5.text(), "");
        ASSERT_TRUE(sprickrad(host));
        f.kalknytt = -1;
        host.forget();
        std::vector<bool> resultatVidMeddelandet;
        host.dialogs.whileShown = [&](const std::string&) {
            resultatVidMeddelandet.push_back(sprickrad(host) || !f.Text5.text().empty() || !f.Text6.text().empty());
        };
        EXPECT_NO_THROW(skriv(f.Text2, c.text));
        host.dialogs.whileShown = nullptr;
        EXPECT_EQ(resultatVidMeddelandet, std::vector<bool>{false});
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.meddelande});
        EXPECT_EQ(f.Text2.text(), c.text);
        EXPECT_EQ(f.Text5.text(), "");
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_FALSE(sprickrad(host));
        EXPECT_EQ(f.kalknytt, 0);
        // The next key is typed like any other ("1e309 30" made every key,
        // Backspace too, a "Run-time error: Overflow").
        host.forget();
        EXPECT_NO_THROW(f.Text2.userKey(8));
        EXPECT_EQ(f.Text2.text(), std::string(c.text).substr(0, std::string(c.text).size() - 1));
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{});
    }
    skriv(f.Text2, "100");
    ASSERT_NE(f.Text5.text(), "");
    f.armer.setChecked(true);
    skriv(f.Text2, "24.32 0 500");
    EXPECT_EQ(f.Text5.text(), "");
}

// A change of the concrete panel recalculates the calculator's check from
// its boxes, read whole. The force box typed over with "50x" (no Enter yet)
// was read as 50 and the bars of the 100 kNm before designed beside it;
// the reinforcement box typed over with "3x16", the bars kept ("&Behåll
// armering"), gave a crack width of 3 bars. Each is refused with the
// message of its box's Enter, and no result of the check before stands; a
// box that reads gives the recalculation without a message.
TEST_F(Btgkalkyl, APanelChangeReadsTheCalculatorsBoxesWhole) {
    kalkylator();
    host.choose(f.btgmater);
    const std::string kraftruta = "Värdet \"50x\" i rutan \"" + rt::Trim(f.medd(345)) +
                                  "\" kan inte läsas: skriv tal åtskilda av mellanslag.";
    const std::string armering = "Armeringen \"3x16\" kan inte läsas: skriv antalet stänger, f och diametern i mm, t ex 3f16.";
    const struct {
        const char* namn;
        ui::Control* andring;
        ui::TextBox* ruta;
        const char* text;
        bool behall;
        std::string meddelande;
    } fall[] = {
        {"grade, force box", &f.Combo1, &f.Text2, "50x", false, kraftruta},
        {"bottom bars, force box", &f.Combo3, &f.Text2, "50x", false, kraftruta},
        {"safety class, force box", &f.Combo4, &f.Text2, "50x", false, kraftruta},
        {"prefab check, force box", &f.Check3, &f.Text2, "50x", false, kraftruta},
        {"grade, bars kept", &f.Combo1, &f.Text5, "3x16", true, armering},
        {"safety class, bars kept", &f.Combo4, &f.Text5, "3x16", true, armering},
        {"prefab check, bars kept", &f.Check3, &f.Text5, "3x16", true, armering},
        {"grade, boxes that read", &f.Combo1, &f.Text2, "100 60", false, ""},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        f.armer.setChecked(false);
        skriv(f.Text2, "100 60");
        ASSERT_NE(f.Text5.text(), "");
        ASSERT_NE(f.Text6.text(), "");
        f.armer.setChecked(c.behall);
        c.ruta->setText("");
        for (char k : std::string(c.text)) c.ruta->userKey(static_cast<unsigned char>(k));
        host.forget();
        host.click(*c.andring);
        if (c.meddelande.empty()) {
            EXPECT_EQ(host.messageTexts(), std::vector<std::string>{});
            EXPECT_NE(f.Text5.text(), "");
            EXPECT_NE(f.Text6.text(), "");
            continue;
        }
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.meddelande});
        EXPECT_EQ(c.ruta->text(), c.text);
        if (c.ruta == &f.Text2) {
            EXPECT_EQ(f.Text5.text(), "");
        }
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_FALSE(sprickrad(host));
        EXPECT_EQ(f.kalknytt, 0);
    }
}

// A change of the concrete panel checks the forces that the force box shows
// as it stands, an edit not yet entered included, and the calculator page
// collects that check: its moment, its bars, its long-term moment and the
// crack width, as Enter in the box gives them. The change designed the
// 100 kNm of the last Enter beside the box's "50 30", and with the bars
// kept took the 60 kNm long-term of that Enter; the page printed the
// moment and the bars of the Enter.
//   "50 30": the bars of 50 kNm, " 1.1f20" (the test above).
//   Bars kept, 3f16 typed (93.4 kNm, the test above), "80 40": the crack
//   width of 3f16 under 40 kNm long-term.
TEST(BtgkalkylPanel, APanelChangeChecksTheForcesTheBoxShows) {
    const auto skriv = [](ui::TextBox& t, const std::string& text) {
        t.setText("");
        for (char k : text) t.userKey(static_cast<unsigned char>(k));
        t.userKey(13);
    };
    const struct {
        const char* namn;
        bool behall;
        const char* andring;      // the panel's list chosen again
        const char *kraft, *bar;  // the force box as the change finds it, the bars then
        std::vector<std::string> sida;
    } fall[] = {
        {"a design", false, "Combo1", "50 30", " 1.1f20", {" M=50", " 1.1φ20", " M-lång=30"}},
        {"the bars kept", true, "Combo4", "80 40", "3f16", {" M=80", " 3φ16", " M-lång=40"}},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        ASSERT_NO_FATAL_FAILURE(btgbalk::balk(h, {4}));
        Form1& f = *h.form;
        f.armdirekt.setCaption("Betongkalkylator");
        f.armdirekt_Click();
        h.choose(f.btgmater);
        f.armer.setChecked(c.behall);
        // What Enter gives for the forces (and the bars) typed.
        skriv(f.Text2, c.kraft);
        if (c.behall) skriv(f.Text5, "3f16");
        const std::string sprickvidd = f.Text6.text();
        ASSERT_NE(sprickvidd, "");
        // The check of Enter before, with other forces.
        skriv(f.Text2, "100 60");
        if (c.behall) skriv(f.Text5, "3f16");
        ASSERT_NE(f.Text6.text(), sprickvidd);
        // The box typed over without Enter, then the panel's change.
        f.Text2.setText("");
        for (char k : std::string(c.kraft)) f.Text2.userKey(static_cast<unsigned char>(k));
        h.forget();
        h.click(*f.controls.find(c.andring));
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
        EXPECT_EQ(f.Text2.text(), c.kraft);
        EXPECT_EQ(f.Text5.text(), c.bar);
        EXPECT_EQ(f.Text6.text(), sprickvidd);
        EXPECT_EQ(f.btgmlang, std::string(c.kraft).substr(3));
        EXPECT_EQ(f.kalknytt, -1);
        f.preint_Click();
        f.preint_Click();
        h.click(f.Command4);
        ASSERT_EQ(h.printer.documents, 1);
        std::vector<std::string> rader;
        for (const std::string& t : h.printer.texts()) {
            if (t.rfind(f.medd(348), 0) == 0) rader.push_back(t.substr(f.medd(348).size()));
            if (t.rfind(" M=", 0) == 0 || t.rfind(" M-lång=", 0) == 0) rader.push_back(t);
        }
        EXPECT_EQ(rader, c.sida);
    }
}

// The service check after a design takes the bars that the bar box shows.
// Where the design gives none, there is no crack width but a note that
// says so; the design's own "Tryckarm." (a T-beam whose flange cannot take
// the moment) was read as 0 bars, that is the panel's least count, and so
// was the box that the design empties when the section needs compression
// bars: a crack width of bars that no box showed.
//   The beam 300 x 500 (d = 0.45, fcd = 16 111 kN/m2, m_bal = 0.36277),
//   "450 100": 450 / 0.3 = 1500 kNm/m, of which the two top bars of 16 mm
//   (4.02e-4 m2 at fyd = 362 319 over about 0.41 m) take some 200 kNm/m:
//   1300 / (0.45^2 x 16111) = 0.398 > m_bal, compression bars needed.
//   The T-beam 500 x 100, flange 1000, web 200, "2500 100": 2500 / (0.45^2
//   x 16111 x 1.0) = 0.77 before the top bars, above 0.5: 1 - 2m < 0, no
//   compression zone takes it.
TEST(BtgkalkylStanger, NoCrackWidthWhereTheBarBoxShowsNoBars) {
    const auto rektangel = [](TestHost& h) { btgbalk::balk(h, {4}); };
    const auto tbalk = [](TestHost& h) {
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({4});
        h.answer({"500 100 1000 200"});
        h.choose(f.ttbalk);
        btgbalk::panel(f);
        h.click(f.Command2);
        h.choose(f.egent0);
    };
    const struct {
        const char* namn;
        void (*balk)(TestHost&);
        const char* kraft;
        const char* bar;
        bool barformaga;
    } fall[] = {
        {"compression bars needed", rektangel, "450 100", "", true},
        {"a T-beam that cannot carry the moment", tbalk, "2500 100", "Tryckarm.", false},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(c.balk(h));
        f.armdirekt.setCaption("Betongkalkylator");
        f.armdirekt_Click();
        h.forget();
        f.Text2.setText(c.kraft);
        f.Text2.userKey(13);
        EXPECT_EQ(f.Text5.text(), c.bar);
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_FALSE(sprickrad(h));
        // The design's notes: compression bars, and the bars in more than
        // one layer or a section that cannot carry the moment.
        std::vector<std::string> vantat{f.medd(377)};
        vantat.push_back(c.barformaga ? f.medd(274) : "Tvärsnittet bär inte momentet i fack 1");
        vantat.push_back("Ingen sprickvidd: rutan \"Armering\" visar inga stänger att kontrollera. Skriv stängerna där "
                         "och tryck Enter för deras sprickvidd.");
        EXPECT_EQ(h.messageTexts(), vantat);
        // A change of the panel checks again with no crack width, the note
        // not repeated (the panel's boxes of covers and counts check again
        // at every key); the design's own notes stand as before.
        h.choose(f.btgmater);
        h.forget();
        h.click(f.Combo1);
        EXPECT_EQ(f.Text5.text(), "");  // "Tryckarm." comes with its message, once
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_FALSE(sprickrad(h));
        EXPECT_EQ(h.messageTexts(), c.barformaga ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"Tvärsnittet bär inte momentet i fack 1"});
        // Bars typed there (4f20, some 180 kNm) give their crack width under
        // the long-term moment of 100 kNm.
        h.forget();
        f.Text5.setText("4f20");
        f.Text5.userKey(13);
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
        EXPECT_NE(f.Text6.text(), "");
        EXPECT_TRUE(sprickrad(h));
    }
}

// The calculator page prints each check as it was made: the design of
// 100 kNm with 60 long-term, then the capacity of the typed bars 3f16
// (93.4 kNm) under the same long-term moment. The second block printed the
// design's moment and bars again.
TEST_F(Btgkalkyl, EachBlockOfThePagePrintsItsOwnCheck) {
    kalkylator();
    skriv(f.Text2, "100 60");
    const std::string armering = rt::Trim(f.Text5.text());
    ASSERT_FALSE(armering.empty());
    f.preint_Click();
    skriv(f.Text5, "3f16");
    ASSERT_EQ(f.Text2.text(), " 93.4 60");
    f.preint_Click();
    f.preint_Click();
    host.click(f.Command4);
    ASSERT_EQ(host.printer.documents, 1);
    std::vector<std::string> rader;
    int sprickvidder = 0;
    for (const std::string& t : host.printer.texts()) {
        if (t.rfind(" M=", 0) == 0 || t.rfind(f.medd(348), 0) == 0 || t.rfind(" M-lång=", 0) == 0) rader.push_back(t);
        if (t.rfind(" wk=", 0) == 0) ++sprickvidder;
    }
    auto stang = [&](std::string a) { return f.medd(348) + " " + a.replace(a.find('f'), 1, "φ"); };
    EXPECT_EQ(rader, (std::vector<std::string>{" M=100", stang(armering), " M-lång=60", " M=93.4", stang("3f16"),
                                               " M-lång=60"}));
    EXPECT_EQ(sprickvidder, 2);
}

// A slab strip 1000 x 200, bars of 10 mm at 20 mm cover, largest spacing
// 150: M = 30.68 kNm/m, d = 0.175, m = 30.68 / (0.175^2 16111) = 0.06218,
// w = 0.064235, As = 30.68 / (362319 x 0.169379) = 4.9993e-4 m2/m:
// s = Int(78.525 / 0.49993) = 157 mm in the text, the area at 150 mm:
// 0.078525 / 150 = 5.235e-4 m2/m.
namespace platta {

// A slab strip 1000 x h (mm), bars of 10 mm at 20 mm cover, largest spacing
// `smax`, the calculator on and the moment M (kNm/m) typed.
std::string armering(const std::string& h, const std::string& smax, const std::string& m, double& area) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {4}, "1000", h);
    f.Combo6.setText("10");
    f.Combo9.setText("20");
    f.armdirekt.setCaption("Betongkalkylator");
    f.armdirekt_Click();
    f.Combo16.setText(smax);
    f.Combo25.setText(smax);
    f.Text2.setText(m);
    f.Text2.userKey(13);
    area = f.armareauk(1);
    return f.Text5.text();
}

}  // namespace platta

// A slab strip 1000 x 200, bars of 10 mm, largest spacing 150:
// M = 30.68 kNm/m, d = 0.2 - 0.02 - 0.005 = 0.175,
// m = 30.68 / (0.175^2 16111) = 0.06218, w = 0.064235,
// As = 30.68 / (362319 x 0.169379) = 4.9993e-4 m2/m: s = Int(78.525 /
// 0.49993) = 157 mm in the text, the area at 150 mm: 0.078525 / 150 =
// 5.235e-4 m2/m. In a 300 mm slab 4.33 kNm/m needs As = 4.3535e-5 m2/m,
// s = 1803 mm, but at most twice the height: 600 mm.
TEST(BtgkalkylPlatta, SlabTextAndAreaAtTheLargestSpacing) {
    double area = 0;
    EXPECT_EQ(platta::armering("200", "150", "30.68", area), " 10c157");
    EXPECT_NEAR(area, 0.078525 / 150, 1e-9);
    EXPECT_EQ(platta::armering("300", "300", "4.33", area), " 10c600");
    EXPECT_NEAR(area, 0.078525 / 300, 1e-9);
}

// The calculator on a slab from the slab menu: 200 mm, C30/37 in "Btg I", class "3",
// B500B, bottom bars 10 mm at 20 mm cover, the panel confirmed.
//   fcd = 29 / 1.5 / 1.2 = 16.111 MPa, fyd = 500 / 1.15 / 1.2 = 362 319 kN/m2,
//   d = 0.2 - 0.020 - 0.010 / 2 = 0.175 m, b = 1 m.
// "30 20" (M 30 kNm/m, 20 of it long-term): m = 30 / (0.175^2 x 16111) =
//   0.06080, w = 1 - sqrt(1 - 2m) = 0.06277, z = d (1 - w/2) = 0.16951,
//   As = M / (fyd z) = 4.885e-4 m2/m (a rough M / (0.9 d fyd) gives 5.26e-4),
//   s = Int(78.54 / 0.4885) = 160 mm: " 10c160", and its crack width.
// Typed bars: "10c144" As = 78.54 / 144 = 5.453e-4 m2/m, w = fyd As / (b d fcd)
//   = 0.07008, M = w (1 - w/2) b d^2 fcd = 33.4 kNm/m; "10c150" 5.236e-4 m2/m,
//   w = 0.06727, 32.1 kNm/m.
TEST(BtgkalkylPlatta, SlabMenuDesignsAndGivesTheCapacity) {
    TestHost host;
    Form1& f = *host.form;
    host.typeSpans({6});
    f.autokor = 0;
    host.answer({"200"});
    host.choose(f.btgplatta);
    const std::pair<ui::ComboBox*, const char*> panel[] = {
        {&f.Combo1, "C30/37"}, {&f.Combo7, "Btg I"}, {&f.Combo4, "3"},  {&f.Combo2, "B500B"},
        {&f.Combo3, "B500B"},  {&f.Combo6, "10"},    {&f.Combo9, "20"}, {&f.Combo5, "10"}, {&f.Combo8, "20"}};
    for (const auto& [c, t] : panel) c->setText(t);
    host.click(f.Command2);
    ASSERT_FALSE(f.Frame2.visible());
    host.choose(f.armdirekt);
    ASSERT_EQ(f.direkt, -1);
    auto skriv = [&](ui::TextBox& t, const std::string& text) {
        t.setText("");
        for (char c : text) t.userKey(static_cast<unsigned char>(c));
        t.userKey(13);
    };
    const double fcd = 29 / 1.5 / 1.2 * 1000, fyd = 500 / 1.15 / 1.2 * 1000, d = 0.2 - 0.02 - 0.005;
    const double abar = 3141 * 0.01 * 0.01 / 4;
    host.forget();
    skriv(f.Text2, "30 20");
    const double m = 30 / (d * d * fcd), w = 1 - std::sqrt(1 - 2 * m), as = 30 / (fyd * d * (1 - w / 2));
    EXPECT_NEAR(as, 4.885e-4, 1e-7);
    EXPECT_EQ(f.Text5.text(), " 10c" + rt::Trim(rt::Str(std::floor(abar / as))));
    EXPECT_EQ(f.Text5.text(), " 10c160");
    EXPECT_NEAR(f.armareauk(1), abar / 160, 1e-9);
    EXPECT_FALSE(f.Text6.text().empty());  // the crack width of those bars
    // Its line (nu, srm, eps), once: the panel defaults the design writes do
    // not start the design again inside itself; from the window's left
    // edge, clear of the calculator's boxes.
    int rader = 0;
    for (const rt::DrawOp& op : host.window.ops)
        if (op.kind == rt::DrawOp::Text && op.text.rfind(" (ny=", 0) == 0) {
            ++rader;
            EXPECT_EQ(op.x1, op.scaleLeft) << op.text;
        }
    EXPECT_EQ(rader, 1);
    for (const std::string& t : host.messageTexts()) EXPECT_EQ(t, f.medd(163));
    // The capacity of typed bars per metre.
    // A slab's bars are a diameter, c and a spacing: the form of a beam's is refused.
    host.forget();
    skriv(f.Text5, "3f16");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Armeringen \"3f16\" kan inte läsas: skriv diametern i "
                                                            "mm, c och avståndet i mm, t ex 10c150."});
    EXPECT_EQ(f.Text2.text(), "");
    for (const auto& [text, s, svar] : {std::tuple{"10c144", 144.0, " 33.4"}, std::tuple{"10c150", 150.0, " 32.1"}}) {
        skriv(f.Text5, text);
        const double ws = fyd * (abar / s) / (d * fcd);
        EXPECT_NEAR(f.typarea, abar / s, 1e-12) << text;
        EXPECT_EQ(f.Text2.text(), rt::Str(std::round(10 * ws * (1 - ws / 2) * d * d * fcd) / 10)) << text;
        EXPECT_EQ(f.Text2.text(), svar) << text;
    }
}

// A grade the lookups do not know (here the bottom grade typed wrong, as when
// the panel was never confirmed) is refused by the calculator as by a run:
// no design with a yield strength of 0, which answered "-" and a capacity
// of " 0".
TEST(BtgkalkylPlatta, UnknownGradeIsRefused) {
    for (const char* grad : {"", "B55"}) {
        TestHost host;
        Form1& f = *host.form;
        btgbalk::balk(host, {4}, "1000", "200");
        f.Combo3.setText(grad);
        f.armdirekt.setCaption("Betongkalkylator");
        f.armdirekt_Click();
        host.forget();
        f.Text2.setText("30 20");
        f.Text2.userKey(13);
        f.Text5.setText("10c144");
        f.Text5.userKey(13);
        const std::string medd = "Armeringskvaliteten \"" + std::string(grad) +
                                 "\" är okänd: välj en kvalitet ur listan eller ange sträckgränsen i MPa.";
        EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{medd, medd})) << grad;
        EXPECT_EQ(f.Text5.text(), "10c144") << grad;
        EXPECT_EQ(f.Text2.text(), "30 20") << grad;
    }
}

// The calculator's Enter refuses an emptied bar-diameter box of a slab as a
// run does: no bars of no area, whose count would be infinite.
TEST(BtgkalkylPlatta, MissingBarDiameterIsRefused) {
    for (const char* diameter : {"", "0"}) {
        TestHost host;
        Form1& f = *host.form;
        btgbalk::balk(host, {4}, "1000", "200");
        f.armdirekt.setCaption("Betongkalkylator");
        f.armdirekt_Click();
        f.Combo6.setText(diameter);
        host.forget();
        f.Text2.setText("30 20");
        f.Text2.userKey(13);
        f.Text5.setText("10c144");
        f.Text5.userKey(13);
        const std::string medd = "Ange stångdiametrarna för över- och underkantsarmeringen i mm.";
        EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{medd, medd})) << diameter;
        EXPECT_EQ(f.Text5.text(), "10c144") << diameter;
        EXPECT_EQ(f.Text2.text(), "30 20") << diameter;
    }
}

// xi: 1.4 below d = 0.2, 1.6 - d below 0.5, 1.3 - 0.4 d below 1, else 0.9;
// a beam deeper than 0.75 m takes 1.
TEST_F(Btgkalkyl, SizeFactorOfTheShearCapacity) {
    f.btgbjalke = 0;
    EXPECT_DOUBLE_EQ(f.xifaktor(0.1), 1.4);
    EXPECT_DOUBLE_EQ(f.xifaktor(0.3), 1.3);
    EXPECT_DOUBLE_EQ(f.xifaktor(0.8), 1.3 - 0.32);
    EXPECT_DOUBLE_EQ(f.xifaktor(1.5), 0.9);
    f.btgbjalke = -1;
    EXPECT_DOUBLE_EQ(f.xifaktor(0.8), 1);
    EXPECT_DOUBLE_EQ(f.xifaktor(1.5), 1);
}

// Loads near a support ("Last i ök"), each span a simply supported beam:
//   100 kN at 0.5 m on 6 m, h 0.5 (zone 1.5 m): the load counts 0.5 / 1.5,
//   so the shear at the left end falls to a third: factor 3; the right end,
//   5.5 m away, keeps 1.
//   A uniform load: V = 3q against q (int_0^1.5 (x/1.5)(6 - x)/6 dx +
//   int_1.5^6 (6 - x)/6 dx) = 2.3125q: 1.297 at either end.
//   3 m span, h 1.2: the whole span is the zone, V = 1.5q against 0.5q: 3.
TEST(Tvakoll, FactorsForLoadsNearTheSupports) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {6});
    f.Check1.setValue(1);
    const double steg = f.steg;
    f.lastfallet.plastl(0, 1) = 100;
    f.lastfallet.plastl(0, 2) = 0.5;
    f.lastfallet.nplast = 1;
    f.tväkoll();
    EXPECT_NEAR(f.stodfakth(0), 3.0, 0.005);
    EXPECT_NEAR(f.stodfaktv(1), 1.0, 1e-9);
    EXPECT_EQ(f.steg, steg);
    EXPECT_EQ(f.stodx(1), 6);

    f.lastfallet.nplast = 0;
    f.lastfallet.trapl(0) = trapets{10, 10, 0, 6};
    f.lastfallet.ntrap = 1;
    f.tväkoll();
    EXPECT_NEAR(f.stodfakth(0), 3 / 2.3125, 0.01);
    EXPECT_NEAR(f.stodfaktv(1), 3 / 2.3125, 0.01);

    f.Check1.setValue(0);
    f.stodfakth(0) = 1;
    f.tväkoll();
    EXPECT_EQ(f.stodfakth(0), 1);

    TestHost kort;
    Form1& g = *kort.form;
    btgbalk::balk(kort, {3}, "300", "1200");
    g.Check1.setValue(1);
    g.lastfallet.trapl(0) = trapets{10, 10, 0, 3};
    g.lastfallet.ntrap = 1;
    g.tväkoll();
    EXPECT_NEAR(g.stodfakth(0), 3, 0.05);
    EXPECT_NEAR(g.stodfaktv(1), 3, 0.05);
}

// Keep mode ("&Behåll armering"): a smaller load leaves the texts and the
// areas of the larger one; a larger load renews them and marks it.
TEST_F(Btgkalkyl, KeepModeOnlyRenewsUpwards) {
    btgbalk::jamnLast(host, 75);
    ASSERT_EQ(f.armuk(1), " 3.2f20");
    f.armer.setChecked(true);
    f.armokad = 0;
    f.ntrap = 0;
    btgbalk::jamnLast(host, 25);
    EXPECT_EQ(f.armuk(1), " 3.2f20");
    EXPECT_NEAR(f.armareauk(1), 4 * 3.141e-4, 1e-9);
    EXPECT_EQ(f.armokad, 0);
    f.ntrap = 0;
    btgbalk::jamnLast(host, 100);
    EXPECT_NE(f.armuk(1), " 3.2f20");
    EXPECT_GT(f.armareauk(1), 4 * 3.141e-4);
    EXPECT_EQ(f.armokad, -1);
}

// Given bars (the reinforcement table): capacities along the beam instead of
// a design. 2 bars of 20 mm in the span: w = 362319 x 6.282e-4 /
// (0.3 x 0.45 x 16111) = 0.10465, M = w (1 - w/2) 0.3 x 0.45^2 x 16111 =
// 97.07 kNm; over the end supports 2 bars of 16 mm at d = 0.452.
TEST_F(Btgkalkyl, CapacitiesOfGivenBars) {
    btgbalk::jamnLast(host, 25);
    f.givenarm = -1;
    f.armuk(1) = "2f20";
    f.armareauk(1) = 2 * 3.141e-4;
    f.armok(0) = "2f16";
    f.armareaok(0) = 2 * 3.141 * 0.016 * 0.016 / 4;
    double noll = 0;
    f.btgdim(noll);
    const double fyd = 500 / 1.15 / 1.2 * 1000, fcd = 29 / 1.5 / 1.2 * 1000;
    auto mrd = [&](double as, double d) {
        const double w = fyd * as / (0.3 * d * fcd);
        return w * (1 - w / 2) * 0.3 * d * d * fcd;
    };
    EXPECT_NEAR(f.mrdfalt(600), 97.07, 0.01);
    EXPECT_NEAR(f.mrdfalt(600), mrd(6.282e-4, 0.45), 1e-9);
    EXPECT_NEAR(f.mrdneg(100), mrd(f.armareaok(0), 0.452), 1e-9);
    EXPECT_EQ(f.armuk(1), "2f20");
}

}  // namespace
