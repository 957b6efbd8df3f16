#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/balk.h"
#include "support/projekt.h"
#include "support/stalbalk.h"

namespace {

bool har(const Rader& rader, const std::string& tagg) {
    return std::find(rader.begin(), rader.end(), tagg) != rader.end();
}

TEST(ProjectSections, EachSupportFieldHasItsOwnSection) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.stodpost(2, 2) = -0.01;
    f.stodbred1(1) = 0.2;
    const Rader rader = f.projektrader();
    EXPECT_FALSE(har(rader, "s1"));
    EXPECT_FALSE(har(rader, "s3"));
    EXPECT_FALSE(har(rader, "bredd"));
    EXPECT_EQ(efterTagg(rader, "s2", 3), (Rader{" 0", " 0", "-.01"}));
    EXPECT_EQ(efterTagg(rader, "bred1", 3), (Rader{" 0", " .2", " 0"}));
}

TEST(ProjectSections, ALaterSectionAppliesOverAnEarlierOne) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_TRUE(lasRader(h, medSektioner({"s1", " 1", " 2", " 3", "xyz", "s1", " 0", " 5", " 0"})));
    EXPECT_EQ(f.stodpost(1, 0), 0);
    EXPECT_EQ(f.stodpost(1, 1), 5);
    EXPECT_EQ(f.stodpost(1, 2), 0);
}

TEST(ProjectSections, CurvatureWindModulesAndSlope) {
    TestHost skrivare;
    Form1& a = *skrivare.form;
    balk(a, {5, 5});
    a.krokl(0, 0) = 0.002;
    a.krokl(0, 2) = 5;
    a.krokl(1, 0) = -0.001;
    a.krokl(1, 1) = 5;
    a.krokl(1, 2) = 10;
    a.nkrok = 2;
    a.vindref = 24;
    a.vindterr = 2;
    a.hushojd = 12;
    a.stodhojd = 3.5;
    a.antmod = 2;
    a.modx(0) = 2.5f;
    a.modtext(0) = "A";
    a.modx(1) = 7.1f;
    a.modtext(1) = "B";
    a.luttext = " Lutande 5 grader";
    const Rader rader = a.projektrader();
    EXPECT_EQ(efterTagg(rader, "krook", 8), (Rader{" 2", " .002", " 0", " 5", "-.001", " 5", " 10", "grr"}));
    EXPECT_EQ(efterTagg(rader, "mod", 5), (Rader{" 2", " 2.5", "A", " 7.1", "B"}));

    TestHost h;
    Form1& f = *h.form;
    ASSERT_TRUE(lasRader(h, rader));
    EXPECT_EQ(f.nkrok, 2);
    EXPECT_EQ(f.krokl(1, 0), -0.001);
    EXPECT_EQ(f.krokl(1, 2), 10);
    EXPECT_EQ(f.vindref, 24);
    EXPECT_EQ(f.stodhojd, 3.5);
    EXPECT_EQ(f.antmod, 2);
    EXPECT_EQ(f.modx(1), 7.1f);
    EXPECT_EQ(f.modtext(1), "B");
    EXPECT_DOUBLE_EQ(f.lutcos, std::cos(5 * 0.0174533));
}

TEST(ProjectSections, TravellingLoadsKeepTheYMomentAsAPercentage) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.akande = -1;
    f.akmomy = 0.6;
    f.akvanster2 = 1;
    f.aksteg1 = 0.5;
    f.akfri21 = -1;
    f.akmin1 = 0.85;
    const Rader sektion = efterTagg(f.projektrader(), "åk", 17);
    ASSERT_EQ(sektion.size(), 17u);
    EXPECT_EQ(sektion[0], " 1");    // group 2 to the left
    EXPECT_EQ(sektion[5], " .5");   // group 1's step
    EXPECT_EQ(sektion[6], "-1");    // the groups may overlap
    EXPECT_EQ(sektion[15], " .85"); // group 1's smallest coefficient
    EXPECT_EQ(sektion[16], " 30");
    Rader fil = {"åk"};
    fil.insert(fil.end(), sektion.begin(), sektion.end());
    TestHost l;
    Form1& g = *l.form;
    ASSERT_TRUE(lasRader(l, medSektioner(fil)));
    EXPECT_EQ(g.akande, 0);  // nothing travels without a load of group 1
    EXPECT_DOUBLE_EQ(g.akmomy, 0.6);
    EXPECT_EQ(g.akvanster2, 1);
    EXPECT_EQ(g.akfri21, -1);
    EXPECT_EQ(g.akmin1, 0.85);
    // Without travelling loads the point moments have no travelling groups.
    EXPECT_EQ(g.pm1grp, -1);
}

TEST(ProjectSections, AMomentGridRowWithASecondCommentLine) {
    TestHost h;
    Form1& f = *h.form;
    const Rader gridm = {"gridm", " 2",
                         "a", "P-moment", "1", "", "8", "", "", "", "n", "", "vägg", "vägg",
                         "a", "P-moment", "2", "", "3", "", "", "", "4", "", "tak", "tak"};
    ASSERT_TRUE(lasRader(h, medSektioner(gridm)));
    EXPECT_EQ(f.nrader5, 2);
    EXPECT_TRUE(f.Grid5.visible());
    EXPECT_EQ(f.Grid5.cell(1, 0), "P-moment");
    EXPECT_EQ(f.Grid5.cell(1, 9), "vägg");
    EXPECT_EQ(f.Grid5.cell(2, 0), "P-moment");
    EXPECT_EQ(f.Grid5.cell(2, 3), "3");
    EXPECT_EQ(f.Grid5.cell(2, 9), "tak");
    EXPECT_EQ(f.nkaktiv, -1);  // the normal-force position "n" in column 7
}

TEST(ProjectSections, CheckBoxTags) {
    struct Fall {
        int varde1, varde8;
        bool ch1, ch8;
    };
    for (const Fall& c : {Fall{1, 1, false, false}, Fall{0, 0, true, true}}) {
        TestHost h;
        Form1& f = *h.form;
        balk(f, {5, 5});
        f.Check1.setValue(c.varde1);
        f.Check8.setValue(c.varde8);
        const Rader rader = f.projektrader();
        EXPECT_EQ(har(rader, "ch1"), c.ch1);
        EXPECT_EQ(har(rader, "ch8"), c.ch8);
        TestHost l;
        Form1& g = *l.form;
        g.Check1.setValue(1);
        g.Check8.setValue(1);
        g.Check7.setValue(1);
        ASSERT_TRUE(lasRader(l, rader));
        EXPECT_EQ(g.Check1.value(), c.varde1);
        EXPECT_EQ(g.Check8.value(), c.varde8);
        EXPECT_EQ(g.Check7.value(), 1);
    }
}

TEST(ProjectSections, OptionsWithoutLines) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_TRUE(lasRader(h, medSektioner({"eu", "fl", "alu", "ppr", "ch4", "ch5", "profil", "HEA 200"})));
    EXPECT_TRUE(f.euler.checked());
    EXPECT_EQ(f.gransrakn, -1);
    EXPECT_TRUE(f.flytl.checked());
    // Aluminium, as its menu command gives it (a fresh window knows no
    // stainless steel's modulus); the result screen's display stays.
    EXPECT_EQ(f.rostfritt, -1);
    EXPECT_EQ(f.emodalu, 70000000);
    EXPECT_EQ(f.klass3ok, -1);
    EXPECT_TRUE(f.alum.checked());
    EXPECT_EQ(f.sigmaval, 0);
    EXPECT_EQ(f.pprflagga, -1);
    // Braced throughout and braced at point loads exclude each other: the
    // tick of "ch5", read after "ch4", takes the other one back.
    EXPECT_EQ(f.Check4.value(), 0);
    EXPECT_EQ(f.Check5.value(), 1);
    EXPECT_EQ(f.profilnamn, "HEA 200");
}

TEST(ProjectSections, TheSteelPanelIsReadInTheLanguageOfTheRun) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_TRUE(lasRader(h, medSektioner({"stål", "2", "S355J", "yes", " 1", " 0", "stålkv", "8", "150"})));
    EXPECT_EQ(f.Combo20.text(), "ja");
    EXPECT_EQ(f.Combo19.text(), "S355J");
    EXPECT_EQ(f.stalvarde, 1);
    EXPECT_EQ(f.fyk1, 355);  // the panel's OK has derived the yield strengths
    EXPECT_FALSE(f.Frame3.visible());
    // "stålkv" gives back the two concrete-panel texts it keeps.
    EXPECT_EQ(f.Combo16.text(), "8");
    EXPECT_EQ(f.Combo17.text(), "150");
}

// A steel beam keeps the concrete panel's texts the steel section saves:
// the second save holds the " 300" the first one wrote.
TEST(ProjectSections, TheSteelSectionsConcreteTextsRoundTrip) {
    TestHost h;
    Form1& f = *h.form;
    stalbalk::sexMeterUtanEgentyngd(h);
    stalbalk::ipeS355(h, "300");
    ASSERT_NE(f.stalval, 0);
    f.Combo16.setText(" 300");
    const Rader forsta = f.projektrader();
    ASSERT_TRUE(har(forsta, "stålkv"));
    TestHost andra;
    ASSERT_TRUE(lasRader(andra, forsta));
    EXPECT_EQ(andra.form->projektrader(), forsta);
}

TEST(ProjectSections, ConcreteGrades) {
    struct Fall {
        std::string grad, combo;
        bool meddelande;
    };
    for (const Fall& c : {Fall{"K40", "K40", false}, Fall{"C30/37", "C30/37", false}, Fall{"B30", "C25/30", true},
                          Fall{"egen", "C25/30", true}}) {
        TestHost h;
        Form1& f = *h.form;
        ASSERT_TRUE(lasRader(h, medSektioner(armeringsrader(c.grad)))) << c.grad;
        EXPECT_EQ(f.Combo1.text(), c.combo);
        const bool visat = std::any_of(h.dialogs.messages.begin(), h.dialogs.messages.end(),
                                       [&](const auto& m) { return m.text == f.medd(407); });
        EXPECT_EQ(visat, c.meddelande) << c.grad;
        EXPECT_EQ(f.btgval, -1);
        EXPECT_EQ(f.armtext10, "3f12");
        EXPECT_EQ(f.armtal11, 4);
        EXPECT_EQ(f.ccvarde2, 200);
        EXPECT_EQ(f.kantval, 1);
        EXPECT_EQ(f.Combo32.text(), "2.50");  // as saved, so that save and open keep it
        EXPECT_FALSE(f.Frame2.visible());  // hidden after the whole file
    }
}

TEST(ProjectSections, PrestressingTakesTheNumberOfStrandsOfTheFile) {
    TestHost h;
    Form1& f = *h.form;
    f.armtal11 = 9;
    ASSERT_TRUE(lasRader(h, medSektioner({"sp", "c35", "1"})));
    EXPECT_EQ(f.Combo11.text(), "0");
    EXPECT_EQ(f.armtal11, 0);
    EXPECT_EQ(f.spannval, -1);
    EXPECT_EQ(f.Combo35.text(), "1");
    Rader fil = armeringsrader("C40/50");
    fil.insert(fil.end(), {"sp", "c35", "2"});
    TestHost l;
    ASSERT_TRUE(lasRader(l, medSektioner(fil)));
    EXPECT_EQ(l.form->Combo11.text(), "4");
    EXPECT_EQ(l.form->Combo35.text(), "2");  // kept through the language refill after the file
    EXPECT_FALSE(l.form->sprickor.checked());
}

TEST(ProjectSections, TendonStationsAndSlabElementsFollowTheSpans) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.linvald = -1;
    f.linpos(9) = 10;
    f.linkoord(9) = 0.05;
    f.lintal(10) = 3;
    const Rader rader = f.projektrader();
    // The last section: stations 0 to 4 x 2 + 1, three lines each.
    EXPECT_EQ(efterTagg(rader, "li", 31).size(), 30u);
    EXPECT_EQ(rader.back(), " 3");
    TestHost l;
    ASSERT_TRUE(lasRader(l, rader));
    EXPECT_EQ(l.form->linvald, -1);
    EXPECT_EQ(l.form->linpos(9), 10);
    EXPECT_EQ(l.form->linkoord(9), 0.05);
    EXPECT_EQ(l.form->lintal(10), 3);

    TestHost t;
    Form1& g = *t.form;
    balk(g, {5, 5, 5});
    g.cellplast = -1;
    g.cellplt = 0.1;
    g.plattfack(2) = -1;
    g.cellfack(2) = 0.1;
    const Rader flg = efterTagg(g.projektrader(), "flg", 7);
    EXPECT_EQ(flg, (Rader{" .1", " 0", " 0", "-1", " .1", " 0", " 0"}));
}

// A concrete beam's stirrup spacing is the file's: a beam of 300 x 500 whose
// spacing of 250 mm the user typed opens with 250 in a new window, and in a
// window whose last section was a column of 300 x 300 (which keeps 200 mm,
// at most 750 (h - 0.03) = 202 mm cut to 10 mm) too. The new window showed
// 300, the largest spacing of the beam's height, and the other 200.
TEST(ProjectSections, AConcreteBeamsStirrupSpacingIsTheFiles) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.answer({"300", "500"});
    h.choose(f.btgE);
    h.typeText(f.Combo28, "250");
    h.click(f.Command2);
    sparasom(h, "balk", "c:\\dudidor\\veltrum");
    for (const bool pelare : {false, true}) {
        SCOPED_TRACE(pelare ? "after a column" : "a new window");
        TestHost o(h.drive);
        runHintsSeen(*o.form);
        if (pelare) {
            o.typeLine("4");
            o.answer({"300", "300"});
            o.choose(o.form->btgpel);
            o.click(o.form->Command2);
            ASSERT_EQ(o.form->Combo28.text(), " 200");
        }
        o.typeLine("balk");
        ASSERT_NE(o.form->btgbjalke, 0);
        EXPECT_EQ(rt::Val(o.form->Combo28.text()), 250);
    }
}

}  // namespace
