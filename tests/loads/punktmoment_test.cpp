// The point-moment command and its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/punktlast.h"

namespace {

using Moment = Punkt;

class Punktmoment : public Punkttest {
protected:
    void pmom(const std::string& svar) { svara(svar, f.pmom); }
    std::vector<Moment> rader(int forst, int sist) const { return punkter(f.pmoml, 0, 1, forst, sist); }
    std::vector<Moment> vanliga() const { return rader(0, f.npmom - 1); }
};

TEST_F(Punktmoment, AnswerForms) {
    struct Fall {
        const char* svar;
        std::vector<Moment> moment;
        bool vagrad = false;
    };
    const Fall fall[] = {
        {"12 2 5", {{12, 2}, {12, 5}}},
        {"12 2 2.004", {{24, 2}}},
        {"-5 M", {{-5, 5}}},
        {"12 e", {{12, 10}}},
        {"12 0 1+1", {{12, 0}, {12, 5}}},
        {"12", {}},
        {"", {}},  // cancelled: no moment at the first support
        {"max 25 -10", {}},
        {"ejmax", {}},
        {"perm", {}},
        {"sprick", {}},
        // A position off the beam ends the line; the moments before it stay.
        {"12 2 L1", {{12, 2}}, true},
        {"12 2 S1", {{12, 2}}, true},
        {"12 2 25 5", {{12, 2}}, true},
        {"12 -1", {}, true},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        f.npmom = 0;
        host.forget();
        pmom(c.svar);
        likaPunkter(vanliga(), c.moment);
        EXPECT_EQ(host.dialogs.messages.size(), c.vagrad ? 1u : 0u);
        EXPECT_EQ(f.sistakom, "pmom_Click");
        EXPECT_EQ(f.resgiltig, 0);
    }
}

TEST_F(Punktmoment, AMomentAddsToEveryMomentWithinACentimetre) {
    pmom("12 2 5");
    pmom("-12 5.004");
    likaPunkter(vanliga(), {{12, 2}, {0, 5}});
    f.npmom = 0;
    f.lagrpmom(Lastblock::vanlig, 1, 4);
    f.lagrpmom(Lastblock::vanlig, 1, 4.015);
    pmom("2 4.008");
    likaPunkter(vanliga(), {{3, 4}, {3, 4.015}});
}

TEST_F(Punktmoment, CantileverEndsTakeTheMomentInwards) {
    // Left cantilever tip at 2 m: within half a step (0.005 m) of it or left
    // of it the moment goes 0.005 m right of it. Right cantilever tip at 9 m:
    // within one step of it the moment goes one step before it.
    f.vkonsl = 2;
    f.hkonsl = 9;
    f.slutx = 9;
    struct Fall {
        const char* svar;
        double x;
    };
    const Fall fall[] = {{"1 0", 2.005},   {"1 -1", 2.005},    {"1 0.004", 2.005}, {"1 0.006", 2.006},
                         {"1 e", 8.99},    {"1 6.995", 8.99},  {"1 6.985", 8.985}, {"1 3", 5}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        f.npmom = 0;
        pmom(c.svar);
        ASSERT_EQ(f.npmom, 1);
        EXPECT_NEAR(f.pmoml(0, 1), c.x, 1e-12);
    }
}

TEST_F(Punktmoment, Words) {
    // max locks the scale and keeps the moment line of the beam's points.
    f.forstapkt = 0;
    f.sistapkt = 1000;
    for (int i = 0; i <= 1203; ++i) f.moment(i) = i * 0.5;
    pmom("max 25 -10");
    EXPECT_EQ(f.momlas, -1);
    EXPECT_DOUBLE_EQ(f.mskalmax, 25);
    EXPECT_DOUBLE_EQ(f.mskalmin, -10);
    EXPECT_DOUBLE_EQ(f.momref(0), 0);
    EXPECT_DOUBLE_EQ(f.momref(1000), 500);
    EXPECT_DOUBLE_EQ(f.momref(1001), 0);
    pmom("ejmax");
    EXPECT_EQ(f.momlas, 0);
    EXPECT_DOUBLE_EQ(f.mskalmax, 25);
    // perm is set and stays set.
    pmom("perm");
    pmom("ejmax");
    pmom("sprick");
    pmom("sprick");
    EXPECT_EQ(f.permval, -1);
    // sprick switches the loading stages and both check marks.
    const bool plm = f.plmbruk.checked(), styv = f.styvplott.checked();
    pmom("sprick");
    EXPECT_EQ(f.lastskede, -1);
    EXPECT_TRUE(f.plmbruk.checked());
    EXPECT_TRUE(f.styvplott.checked());
    pmom("sprick");
    EXPECT_EQ(f.lastskede, 0);
    EXPECT_EQ(f.plmbruk.checked(), plm);
    EXPECT_EQ(f.styvplott.checked(), styv);
    EXPECT_EQ(f.npmom, 0);
}

// The values of "max" are numbers alone: "10-5" was read as 10 and a word
// as 0, and locked the scale at them.
TEST_F(Punktmoment, TheScaleOfMaxIsRefusedWhenItIsNoNumber) {
    struct Fall {
        const char* svar;
        const char* typat;
    };
    const Fall fall[] = {{"max 10-5 -10", "10-5"}, {"max 25 -1+1", "-1+1"}, {"max x -10", "x"}, {"max 25 -10x", "-10x"}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        f.mskalmax = 7;
        f.mskalmin = -7;
        f.momlas = 0;
        host.forget();
        pmom(c.svar);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"" + std::string(c.typat) + "\" är inget tal."});
        EXPECT_EQ(f.momlas, 0);
        EXPECT_DOUBLE_EQ(f.mskalmax, 7);
        EXPECT_DOUBLE_EQ(f.mskalmin, -7);
    }
}

TEST_F(Punktmoment, EndsWithACalculationOrARedraw) {
    struct Slut {
        const char* svar;
        int autokor, akande;
        bool korning;  // the calculation prepares the loads; the command does not
        bool ritning;
    };
    const Slut fall[] = {
        {"5 2", 0, 0, false, true},  {"5 2", -1, 0, true, true}, {"5 2", -1, -1, true, true},
        {"max 1 -1", 0, 0, false, true}, {"", 0, 0, false, false},
        {"sprick", -1, 0, false, false}, {"5 L1", -1, 0, false, false},
    };
    for (const Slut& s : fall) {
        SCOPED_TRACE(s.svar);
        f.autokor = s.autokor;
        f.akande = s.akande;
        const int forb = f.forbnr;
        f.ritkant2 = 0;  // set again by every redraw
        pmom(s.svar);
        EXPECT_EQ(f.forbnr > forb, s.korning);
        EXPECT_EQ(f.ritkant2 != 0, s.ritning);
    }
}

TEST_F(Punktmoment, GroupsAndAFullTable) {
    f.Frame1.setVisible(true);
    f.Option2.setValue(true);
    pmom("4 3");
    f.Option1.setValue(true);
    pmom("6 1");
    EXPECT_EQ(f.npmom, 0);
    EXPECT_EQ(f.pm1grp, -2);
    EXPECT_EQ(f.pl2grp, -3);
    likaPunkter(rader(-2, -1), {{4, 3}, {6, 1}});
    f.Frame1.setVisible(false);
    // A line that the table cannot hold whole is refused whole.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(f.lagrpmom(Lastblock::vanlig, 1, 0.05 * i));
    host.forget();
    pmom("3 0 9 9.5");
    EXPECT_EQ(f.npmom, 100);
    EXPECT_DOUBLE_EQ(f.pmoml(0, 0), 1);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    pmom("3 9");
    EXPECT_EQ(f.npmom, 101);
}

TEST_F(Punktmoment, ExampleBatchReadsTheTwentyProjects) {
    f.Grid1.setCell(1, 1, "3");
    f.pmoml(0, 0) = 7;
    f.npmom = 1;
    host.forget();
    pmom("t");
    // Each of the twenty was looked for (none of them is on this drive), and
    // one message names them, where twenty said "Filen finns inte" with no
    // name.
    std::string alla;
    for (int k = 1; k <= 20; ++k) alla += (k > 1 ? ", ex" : "ex") + std::to_string(k) + ".vtb";
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"Exempelfiler som inte finns i c:\\dudidor\\veltrum\\exempel: " + alla + "."});
    // The model was reset first; the grids' load groups are emptied.
    EXPECT_EQ(f.npmom, 0);
    EXPECT_EQ(f.Grid1.cell(1, 1), "");
    // None was read: the reset beam is named by none of them.
    EXPECT_EQ(f.filnamn, "");
    EXPECT_EQ(f.exempelkor, 0);
}

// Example projects 1 and 3 of the example folder are beams calculated and
// kept (their newest run copies copied there), 2 is damaged and 4 to 20
// are missing: the batch prints 1 and 3; 2 is refused with the reader's
// message, the missing ones are named in one, and no beam is calculated or
// printed in their name. The window ends with the beam read last (one span),
// under its name.
TEST_F(Punktmoment, ExampleBatchPrintsOnlyTheProjectsItRead) {
    runHintsSeen(f);
    const std::string mapp = "c:\\dudidor\\veltrum\\exempel\\";
    std::filesystem::create_directories(host.host(mapp));
    auto behall = [&](int k) {
        host.runCalculation();
        std::filesystem::copy_file(host.host("c:\\dudidor\\veltrum\\senaste\\sst.vtb"),
                                   host.host(mapp + "ex" + std::to_string(k) + ".vtb"));
    };
    svara("10", f.trap);
    behall(1);
    host.choose(f.ny);
    host.typeSpans({4});
    svara("20", f.trap);
    behall(3);
    host.writeFile(mapp + "ex2.vtb", {"inte ett projekt"});
    const int utskrifter = host.printer.documents;
    host.forget();
    pmom("t");
    EXPECT_EQ(host.printer.documents, utskrifter + 2);
    const std::vector<std::string> m = host.messageTexts();
    ASSERT_EQ(m.size(), 2u) << ::testing::PrintToString(m);
    EXPECT_NE(m[0].find(mapp + "ex2.vtb"), std::string::npos) << m[0];
    EXPECT_EQ(m[1].rfind("Exempelfiler som inte finns i c:\\dudidor\\veltrum\\exempel: ex4.vtb, ex5.vtb, ", 0), 0u) << m[1];
    EXPECT_EQ(f.antfack, 1);
    EXPECT_EQ(f.filnamn, mapp + "ex3.vtb");
    EXPECT_EQ(f.exempelkor, 0);
}

}  // namespace
