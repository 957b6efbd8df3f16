// The commands of the section menu: the family commands with their undo
// copy, assembly and calculation, the profiled sheet, aluminium and
// stainless steel, and the reset of all sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "support/balk.h"
#include "support/betong.h"
#include "support/testhost.h"

namespace {

class Familjer : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {4, 6}, 1000);
        f.Command9_Click();  // a grade, so that no steel row confirms the dialog itself
        host.forget();
    }
    // Runs a command with scripted answers; returns the number of load
    // assemblies it made.
    template <class Kommando>
    int kor(Kommando k, std::initializer_list<std::string> svar) {
        for (const std::string& s : svar) host.dialogs.inputs.push_back(s);
        const int fore = f.forbnr;
        (f.*k)();
        return f.forbnr - fore;
    }
    TestHost host;
    Form1& f = *host.form;
};

// Each family stores its word, an undo copy and its row; the standard
// families but HEA calculate at the end even with automatic calculation
// off (the calculation assembles once more).
TEST_F(Familjer, CommandWordsRowsAndClosingCalculation) {
    struct Fall {
        void (Form1::*kommando)();
        const char* svar;
        const char* ord;
        int kod;
        int forbered;
    };
    const Fall fall[] = {
        {&Form1::hea_Click, "200", "hea", 11, 1},    {&Form1::hea_Click, "200 o", "hea", 11, 2},
        {&Form1::heb_Click, "300", "heb", 11, 2},    {&Form1::hem_Click, "340", "hem", 11, 2},
        {&Form1::ipe_Click, "300", "ipe", 11, 2},    {&Form1::unp_Click, "80", "unp_Click", 11, 2},
        {&Form1::usp_Click, "330", "usp", 11, 2},    {&Form1::tubes_Click, "200 100 8", "tubes_Click", 8, 1},
        {&Form1::kkrproil_Click, "100 100 5", "kkrproil_Click", 9, 1},
        {&Form1::Lstål_Click, "100 80 8", "L", 10, 1},
        {&Form1::emodul_Click, "5000", "emodul", 7, 1},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(std::string(c.ord) + " " + c.svar);
        f.antstyv = 0;
        const size_t kopior = host.undoCopies();
        // The calculation assembles at least once more.
        EXPECT_EQ(kor(c.kommando, {c.svar}) > 1, c.forbered > 1);
        EXPECT_EQ(f.sistakom, c.ord);
        EXPECT_EQ(host.undoCopies(), kopior + 1);
        ASSERT_EQ(f.antstyv, 1);
        EXPECT_EQ(f.styvtab(0, 0), c.kod);
        EXPECT_EQ(f.autodim, 0);
        // A calculation ends in the result screen, which marks the results shown.
        EXPECT_EQ(f.resgiltig, c.forbered > 1 ? -1 : 0);
    }
    EXPECT_EQ(f.styvtab(0, 1), 5000);
}

TEST_F(Familjer, PlateFamilies) {
    f.btgval = -1;
    EXPECT_EQ(kor(&Form1::egepro_Click, {"300 20 10", "500"}), 1);
    EXPECT_EQ(f.sistakom, "egeprof");
    EXPECT_EQ(f.btgval, 0);
    EXPECT_EQ(f.styvtab(0, 0), 12);
    EXPECT_EQ(kor(&Form1::hatt_Click, {"200 10 400 15 8", "500", "65 20"}), 1);
    EXPECT_EQ(f.sistakom, "hatt");
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_EQ(f.styvtab(0, 0), 14);
}

// The plate and height prompts of the welded I and the hat section offer
// the section of the beam as the last assembly evaluated it: the plates
// (with the weld of a welded I), the height at the welded I's prompt, and
// at the hat's prompt its height above the lower flange.
TEST_F(Familjer, PlatePromptsOfferTheSectionOfTheBeam) {
    kor(&Form1::egepro_Click, {"300 12 250 10 8 5", "300"});
    host.forget();
    kor(&Form1::egepro_Click, {"300 12 250 10 8 5"});  // the height prompt cancelled
    EXPECT_EQ(host.dialogs.defaults, (std::vector<std::string>{" 300 12 250 10  8  5", " 300"}));
    kor(&Form1::hatt_Click, {"200 10 400 15 8", "500", "65 20"});
    host.forget();
    kor(&Form1::hatt_Click, {"200 10 400 15 8"});
    EXPECT_EQ(host.dialogs.defaults, (std::vector<std::string>{" 200 10 400 15  8", " 500"}));
}

// In the direct member check every family but the own-values and the EI
// command confirms the steel dialog again (with its own assembly) and
// assembles once more.
TEST_F(Familjer, DirectCheckConfirmsTheSteelDialogAgain) {
    f.direkt = -1;
    EXPECT_EQ(kor(&Form1::tubes_Click, {"200 100 8"}), 3);
    EXPECT_EQ(kor(&Form1::emodul_Click, {"5000"}), 1);
    EXPECT_EQ(kor(&Form1::egetstål_Click, {"0"}), 1);
    EXPECT_EQ(f.sistakom, "egest");
}

// The EI command on a timber beam starts from an empty table, already in
// the undo copy.
TEST_F(Familjer, GivenStiffnessReplacesATimberBeam) {
    f.travald = -1;
    f.antstyv = 3;
    kor(&Form1::emodul_Click, {"5000 2 5"});
    EXPECT_EQ(host.undoCopy()->form->antstyv, 0);
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_EQ(f.styvtab(0, 5), 2);
}

// A failure of the own-values command starts it again once; a second one ends it.
TEST_F(Familjer, OwnValuesCommandEndsAfterARepeatedFailure) {
    f.antstyv = -5;  // a count no row can be written at
    const size_t kopior = host.undoCopies();
    EXPECT_NO_THROW(kor(&Form1::egetstål_Click, {"0", "0", "0"}));
    EXPECT_EQ(host.dialogs.prompts.size(), 2u);
    EXPECT_EQ(host.undoCopies(), kopior + 2);
    EXPECT_EQ(host.dialogs.inputs.size(), 1u);
}

TEST_F(Familjer, ProfiledSheetInTwoSteps) {
    f.autokor = -1;
    kor(&Form1::trpp_Click, {});
    EXPECT_TRUE(f.Combo34.visible());
    EXPECT_EQ(f.Combo34.text(), f.medd(112));
    f.Combo34.setText("111M/1");
    // No calculation follows the sheet, whatever the automatic option says.
    EXPECT_EQ(kor(&Form1::Combo34_Click, {"0 6 b k2"}), 1);
    EXPECT_FALSE(f.Combo34.visible());
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_EQ(f.styvtab(0, 0), 16);
    EXPECT_EQ(f.styvtab(0, 1), 8);
    EXPECT_EQ(f.styvtab(0, 3), -1);
    EXPECT_EQ(f.styvtab(0, 4), 2);
    EXPECT_NEAR(f.eipkt(300) * f.steg, 2609 * 0.21, 1e-9);
}

TEST_F(Familjer, AluminiumAndStainlessSteelOption) {
    kor(&Form1::alum_Click, {""});
    EXPECT_EQ(f.emodalu, 70000000);
    EXPECT_EQ(f.rostfritt, -1);
    EXPECT_EQ(f.klass3ok, -1);
    EXPECT_TRUE(f.alum.checked());
    EXPECT_TRUE(f.egepro.visible());
    EXPECT_TRUE(f.tubes.visible());
    EXPECT_FALSE(f.hea.visible());
    EXPECT_FALSE(f.traä.visible());
    // Switching off shows the timber item only; the result option decides
    // between resistances and stresses.
    f.Option3.setValue(true);
    kor(&Form1::alum_Click, {});
    EXPECT_EQ(f.rostfritt, 0);
    EXPECT_EQ(f.klass3ok, 0);
    EXPECT_FALSE(f.alum.checked());
    EXPECT_TRUE(f.traä.visible());
    EXPECT_FALSE(f.hea.visible());
    // A typed modulus is stainless steel.
    kor(&Form1::alum_Click, {"190000000"});
    EXPECT_EQ(f.emodalu, 190000000);
    EXPECT_EQ(f.rostfritt, -1);
}

TEST_F(Familjer, ResetOfAllSections) {
    kor(&Form1::emodul_Click, {"5000"});
    f.plattfack(1) = -1;
    EXPECT_EQ(kor(&Form1::styvbort_Click, {}), 1);
    EXPECT_EQ(f.antstyv, 0);
    EXPECT_EQ(host.undoCopy()->form->antstyv, 0);
    EXPECT_EQ(f.plattfack(1), 0);
    EXPECT_DOUBLE_EQ(f.eipkt(500) * f.steg, 1000);
    EXPECT_EQ(f.stålkval.caption(), f.medd(211));
    EXPECT_FALSE(f.traä.visible());
}

// Removing the sections takes the loads back to the direct loads when no
// line-load or point-load row was typed: on a typed beam, whose grids count
// as never filled, also after point-moment rows. A typed grid row keeps the
// grids as the source of the loads.
TEST(StyvheterNollstalles, DirectLoadsAgainUnlessGridRows) {
    struct Fall {
        const char* meny;
        ui::Grid Form1::*grid;
        bool kvarGrid;
    };
    const Fall fall[] = {
        {"gridlastm", &Form1::Grid5, false},
        {"gridlast", &Form1::Grid1, true},
        {"gridlastpu", &Form1::Grid2, true},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.meny);
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({6});
        h.choose(c.meny);
        h.typeCell(f.*c.grid, 1, 1, "p");
        ASSERT_NE(f.pkmod, 0);
        h.answer({"5000"});
        h.choose(f.emodul);
        h.choose(f.styvbort);
        EXPECT_EQ(f.pkmod != 0, c.kvarGrid);
        EXPECT_EQ(f.normalkr.visible(), !c.kvarGrid);
        if (!c.kvarGrid) {
            EXPECT_TRUE(f.plast.visible());
            EXPECT_TRUE(f.trap.visible());
        }
    }
}

// The keys of the steel families run their commands whenever the beam may
// take a steel section. A new window offers the families in the menu only
// once steel is chosen, yet "10", Ctrl+T "5", Ctrl+E "240", F5 gives the
// HEA 240 over 10 m in the grade the steel panel offers (S355J, fyk 355,
// tolerances "ja": gamma 1.2, fyd = 296): HEA 240 of the plates h 230, b
// 240, tw 7.5, tf 12, r 21 has A = 2 x 240 x 12 + 206 x 7.5 + 0.86 x 21^2 =
// 7684.3 mm2, a self weight of 7684.3e-6 x 78.5 = 0.603 kN/m, and M =
// (5 + 0.603) x 10^2 / 8 = 70.04 kNm. Ctrl+E did nothing. A beam of
// another material, and aluminium, whose menu offers no HEA, take no HEA
// from the key.
TEST(StalfamiljTangenter, CtrlEGivesHeaWheneverTheBeamMayTakeSteel) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("10");
    h.answer({"5"});
    h.pressShortcut("Ctrl+T");
    ASSERT_EQ(f.ntrap, 1);
    ASSERT_FALSE(f.hea.visible());
    h.answer({"240"});
    h.pressShortcut("Ctrl+E");
    EXPECT_EQ(f.sistakom, "hea");
    ASSERT_EQ(f.antstyv, 1);
    EXPECT_EQ(f.styvtab(0, 0), 11);
    EXPECT_EQ(f.fyk1, 355);
    EXPECT_DOUBLE_EQ(f.gammafakt, 1.2);
    h.pressShortcut("F5");
    double m = 0;
    for (int i = 0; i <= f.antdel; ++i) m = std::max(m, std::abs(f.moment(i)));
    const double g = (2 * 240 * 12 + 206 * 7.5 + 0.86 * 21 * 21) * 1e-6 * 78.5;
    EXPECT_NEAR(m, (5 + g) * 10 * 10 / 8, 0.05);
    EXPECT_NEAR(m, 70.04, 0.05);
    // "&Ny" offers the families in the menu; the key reaches the item.
    h.pressShortcut("Ctrl+N");
    ASSERT_TRUE(f.hea.visible());
    h.answer({"300"});
    h.pressShortcut("Ctrl+E");
    EXPECT_EQ(f.sistakom, "hea");

    const struct {
        const char* namn;
        void (*balk)(TestHost&);
    } ingen[] = {
        {"a concrete beam", [](TestHost& t) { btgbalk::balk(t, {4}); }},
        {"aluminium",
         [](TestHost& t) {
             runHintsSeen(*t.form);
             t.typeSpans({4});
             t.answer({""});
             t.choose(t.form->alum);
         }},
        {"a timber beam",
         [](TestHost& t) {
             runHintsSeen(*t.form);
             t.typeSpans({6});
             t.choose(t.form->träkval);
             t.click(t.form->Command10);
             t.answer({"115", "495"});
             t.choose(t.form->traä);
         }},
    };
    for (const auto& c : ingen) {
        SCOPED_TRACE(c.namn);
        TestHost t;
        ASSERT_NO_FATAL_FAILURE(c.balk(t));
        ASSERT_FALSE(t.form->hea.visible());
        const double rad = t.form->styvtab(0, 0);
        EXPECT_THROW(t.pressShortcut("Ctrl+E"), std::logic_error);
        EXPECT_EQ(t.form->styvtab(0, 0), rad);
    }
}

}  // namespace
