// The check file of the check batch: the texts of the value rows of each
// project in the order drawn, then the result lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "project/jamfor.h"
#include "support/projekt.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

const std::string kFiler = "c:\\dudidor\\veltrum\\filer\\";
const std::string kVerifik = "c:\\dudidor\\veltrum\\verifik\\";

// The beam on the screen calculated and kept as project a<n> of the check
// folder (its newest run copy copied there).
void somKontrollprojekt(TestHost& h, int n) {
    h.runCalculation();
    std::filesystem::create_directories(h.host(kFiler));
    std::filesystem::copy_file(h.host("c:\\dudidor\\veltrum\\senaste\\sst.vtb"),
                               h.host(kFiler + "a" + std::to_string(n) + ".vtb"),
                               std::filesystem::copy_options::overwrite_existing);
}

// One span of L m under q kN/m, without a section.
void enkelbalk(TestHost& h, double L, const std::string& q) {
    h.choose(h.form->ny);
    h.typeSpans({L});
    h.answer({q});
    h.choose("trap");
}

// Two projects of the check folder: a1, 6 m under 10 kN/m (span moment
// q L^2 / 8 = 45 kNm, reactions q L / 2 = 30 kN), and a<n>, 4 m under 20 kN/m
// (40 kNm, 40 kN).
void tvaKontrollprojekt(TestHost& h, int n) {
    enkelbalk(h, 6, "10");
    somKontrollprojekt(h, 1);
    enkelbalk(h, 4, "20");
    somKontrollprojekt(h, n);
}

// The first five lines of a check file of one span: no support moments (two
// empty lines), the span moment, the two reactions.
std::vector<std::string> forstaRader(TestHost& h, int n) {
    std::vector<std::string> r = h.readFile(kVerifik + "a" + std::to_string(n) + "ttest.txt");
    if (r.size() > 5) r.resize(5);
    return r;
}

// The beam typed and calculated, kept as a1, the first project of the check
// folder, and the check batch run over it: the lines of its check file.
std::vector<std::string> checkfil(TestHost& h) {
    h.runCalculation();
    std::filesystem::create_directories(h.host("c:\\dudidor\\veltrum\\filer"));
    std::filesystem::copy_file(h.host("c:\\dudidor\\veltrum\\senaste\\sst.vtb"),
                               h.host("c:\\dudidor\\veltrum\\filer\\a1.vtb"));
    h.forget();
    h.typeLine("check");
    return h.readFile("c:\\dudidor\\veltrum\\verifik\\a1ttest.txt");
}

}  // namespace

// One span of 6 m under 10 kN/m without a section, kept as a, the first
// project of the check folder: the support moments are 0 (no texts), the
// span moment qL^2/8 = 45 kNm, the reactions qL/2 = 30 kN (upwards, shown
// without a sign).
TEST(Checkfil, TheRowsOfOneSpanAndTheResultLines) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.answer({"10"});
    h.choose("trap");
    const std::vector<std::string> rader = checkfil(h);
    ASSERT_GE(rader.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(rader.begin(), rader.begin() + 5),
              (std::vector<std::string>{"", "", "45", "30", "30"}));
    // It ends with the result lines of the run.
    std::vector<std::string> slut;
    for (int i = 0; i < f.antrestext; ++i) slut.push_back(f.restext(i));
    ASSERT_GE(rader.size(), slut.size());
    EXPECT_EQ(std::vector<std::string>(rader.end() - slut.size(), rader.end()), slut);
}


// One span of 6 m under 400 kN/m: the beam is its own shortest span, so the
// shears right and left of the supports share one row; the end shear
// q L / 2 = 1200 kN needs a power of ten there ("1.2+3"), and the rows are
// drawn again with a shear row each. The check file keeps the rows of the
// first pass up to that shear row, then the rows of the second pass:
// support moments 0 (no texts), the span moment q L^2 / 8 = 1800 kNm and the
// reactions of 1200 kN in whole tens, the right shears (1200 at the left
// support), and then the left shears (1200 at the right support).
TEST(Checkfil, TheRowsBeforeTheCompactShearsAreDrawnAgainStayInTheFile) {
    TestHost h;
    runHintsSeen(*h.form);
    h.typeSpans({6});
    h.answer({"400"});
    h.choose("trap");
    const std::vector<std::string> rader = checkfil(h);
    const std::vector<std::string> forsta = {"", "", " 1800", " 1200", " 1200", " 1200", ""};
    ASSERT_GE(rader.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(rader.begin(), rader.begin() + 7), forsta);
    EXPECT_EQ(std::vector<std::string>(rader.begin() + 7, rader.begin() + 14), forsta);
    EXPECT_EQ(std::vector<std::string>(rader.begin() + 14, rader.begin() + 16),
              (std::vector<std::string>{"", " 1200"}));
    EXPECT_EQ(h.form->spankort11, 0);
}

// With "&Euler II" the single-case rows draw nothing: the check file of an
// IPE 300 of 6 m under 10 kN/m and a normal force of 100 kN is written and
// holds no line, neither rows nor the result lines of the member check.
TEST(Checkfil, EulerIILeavesAnEmptyFile) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    stalbalk::ipeS355(h, "300");
    h.answer({"10"});
    h.choose("trap");
    h.answer({"100"});
    h.choose(f.normalkr);
    h.choose(f.euler);
    ASSERT_TRUE(f.euler.checked());
    const std::vector<std::string> rader = checkfil(h);
    EXPECT_TRUE(f.euler.checked());
    ASSERT_GT(f.antrestext, 0);
    EXPECT_TRUE(h.files.exists("c:\\dudidor\\veltrum\\verifik\\a1ttest.txt"));
    EXPECT_TRUE(rader.empty()) << ::testing::PrintToString(rader);
}

// A check batch of a1 (6 m under 10 kN/m), a2 (damaged) and a3 (4 m under
// 20 kN/m). a1 and a3 are read and calculated: span moments q L^2 / 8 =
// 45 and 40 kNm, reactions q L / 2 = 30 and 40 kN. a2 is refused with the
// reader's message and not calculated: its check file says so, in place of
// the file an earlier batch left, and holds nothing of a1. The comparison
// with an earlier version that calculated a2 reports every value of a2, and
// nothing of a1 and a3.
TEST(Checkfil, AProjectThatIsNotReadIsNotCalculated) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    tvaKontrollprojekt(h, 3);
    h.writeFile(kFiler + "a2.vtb", {"inte ett projekt"});
    h.writeFile(kVerifik + "a2ttest.txt", {"", "", "12.5", "10", "10"});  // an earlier batch's
    h.forget();
    h.typeLine("check");
    EXPECT_EQ(f.checknr, 4);
    const std::vector<std::string> meddelanden = h.messageTexts();
    ASSERT_EQ(meddelanden.size(), 1u) << ::testing::PrintToString(meddelanden);
    EXPECT_NE(meddelanden[0].find(kFiler + "a2.vtb"), std::string::npos) << meddelanden[0];
    EXPECT_NE(meddelanden[0].find("skadad"), std::string::npos) << meddelanden[0];
    EXPECT_EQ(forstaRader(h, 1), (std::vector<std::string>{"", "", "45", "30", "30"}));
    EXPECT_EQ(forstaRader(h, 3), (std::vector<std::string>{"", "", "40", "40", "40"}));
    EXPECT_EQ(h.readFile(kVerifik + "a2ttest.txt"), std::vector<std::string>{"Ej beräknad"});

    const std::string gammal = "c:\\dudidor\\veltrum\\oldverifik\\";
    std::filesystem::create_directories(h.host(gammal));
    for (const char* n : {"1", "3"})
        h.writeFile(gammal + "a" + n + "ttest.txt", h.readFile(kVerifik + "a" + n + "ttest.txt"));
    h.writeFile(gammal + "a2ttest.txt", {"", "", "45", "30", "30"});
    EXPECT_EQ(jamforfiler(h.files), "Resultat klart");
    const std::vector<std::string> rapport = h.readFile("c:\\dudidor\\veltrum\\jämför.txt");
    ASSERT_EQ(rapport.size(), 6u) << ::testing::PrintToString(rapport);
    // Lines 1, 3, 4 and 5 of a2: the record against "", then against each
    // value.
    for (size_t i = 2; i < rapport.size(); ++i) EXPECT_EQ(rapport[i].substr(0, 3), " 2 ") << rapport[i];
}

// The last project of a batch refused: the window keeps the beam it read
// last under that beam's own names, so that "Spara" writes it there and
// leaves the damaged file as it is.
TEST(Checkfil, ARefusedLastProjectLeavesTheNamesOfTheBeamOnTheScreen) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    enkelbalk(h, 6, "10");
    somKontrollprojekt(h, 1);
    h.writeFile(kFiler + "a2.vtb", {"inte ett projekt"});
    // A project with a name of its own is on the screen as the batch starts.
    sparasom(h, "bro");
    ASSERT_EQ(f.kortnamn, "bro.vtb");
    h.typeLine("check");
    EXPECT_EQ(f.checknr, 3);
    EXPECT_EQ(f.fullnamn, kFiler + "a1.vtb");
    EXPECT_EQ(f.filnamn, kFiler + "a1.vtb");
    // The name shown is that beam's too, not the one from before the batch.
    EXPECT_EQ(f.caption(), "Veltrum 8.0 a1");
    h.choose(f.spar);
    EXPECT_EQ(h.readFile(kFiler + "a2.vtb"), std::vector<std::string>{"inte ett projekt"});
    EXPECT_EQ(h.readFile(kFiler + "a1.vtb").at(0), " 1 g");
}

// A project read whose run stops with its message (a load of 1e300 kN/m in
// its load table) is not calculated either: its check file says so, in
// place of an earlier batch's, and the batch goes on with a2 (6 m under
// 10 kN/m: 45 kNm, 30 kN).
TEST(Checkfil, AProjectWhoseRunStopsIsNotCalculated) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    enkelbalk(h, 6, "10");
    somKontrollprojekt(h, 2);
    const std::filesystem::path fil = std::filesystem::path(VELTRUM_FIXTURES) / "hostile-projects";
    std::filesystem::copy_file(fil / "filerun-infinite-reaction.vtb", h.host(kFiler + "a1.vtb"));
    h.writeFile(kVerifik + "a1ttest.txt", {"", "", "45", "30", "30"});  // an earlier batch's
    h.forget();
    h.typeLine("check");
    EXPECT_EQ(f.checknr, 3);
    const std::vector<std::string> m = h.messageTexts();
    EXPECT_TRUE(std::any_of(m.begin(), m.end(),
                            [](const std::string& t) {
                                return t.rfind("Rad 1, kolumn \"Bunden\" av ", 0) == 0 &&
                                       t.find("är ett för stort tal") != std::string::npos;
                            }))
        << ::testing::PrintToString(m);
    EXPECT_EQ(h.readFile(kVerifik + "a1ttest.txt"), std::vector<std::string>{"Ej beräknad"});
    EXPECT_EQ(forstaRader(h, 2), (std::vector<std::string>{"", "", "45", "30", "30"}));
}

// A batch begun over a project of the user's ("bro" in c:\proj) reads a1
// and a2 (6 m under 10 kN/m, 4 m under 20 kN/m) and ends on a2: the window
// shows a2's name, in the caption and in the name field of the save-as
// panel, and "Spara" writes the beam to a2, the file shown, leaving bro as
// it was.
TEST(Checkfil, TheBatchShowsTheNameOfTheProjectItLeavesOnTheScreen) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    tvaKontrollprojekt(h, 2);
    sparasom(h, "bro");
    ASSERT_EQ(f.caption(), "Veltrum 8.0 bro");
    const std::vector<std::string> bro = h.readFile("c:\\proj\\bro.vtb");
    h.forget();
    h.typeLine("check");
    EXPECT_EQ(f.checknr, 3);
    EXPECT_TRUE(h.messageTexts().empty()) << ::testing::PrintToString(h.messageTexts());
    EXPECT_EQ(f.caption(), "Veltrum 8.0 a2");
    EXPECT_EQ(forstaRader(h, 2), (std::vector<std::string>{"", "", "40", "40", "40"}));

    // "Spara" writes the file the caption names.
    h.files.kill(kFiler + "a2.vtb");
    h.choose(f.spar);
    EXPECT_EQ(h.readFile("c:\\proj\\bro.vtb"), bro);
    ASSERT_TRUE(h.files.exists(kFiler + "a2.vtb"));
    EXPECT_EQ(h.readFile(kFiler + "a2.vtb").at(1), " 4");  // the span of a2
    EXPECT_EQ(f.caption(), "Veltrum 8.0 a2");
    // The save-as panel offers the same name.
    h.choose(f.sparsom);
    EXPECT_EQ(f.Text1.text(), "a2.vtb");
}

// A batch of a1 (6 m under 10 kN/m), a2 (two spans of 5 m of IPE 300 in
// S355, braced, under 120 kN/m with limit-load theory) and a3 (4 m under
// 20 kN/m). a2 collapses: each span as a propped cantilever with hinges over
// the middle support and in the span, q_u = (6 + 4 sqrt 2) Mp / L^2 with
// Mp = Wpl fy / gamma = 628.5e3 x 355 / 1.32 = 169.03 kNm, q_u = 11.657 x
// 169.03 / 25 = 78.8 kN/m, the utilisation q / (0.995 q_u) = 1.53. The
// screen draws no value rows for it; its check file says so, with the line
// shown in their place and the result lines, the utilisation of 153 %
// among them. An earlier version wrote no file for a2 and had 38 kNm for
// the span moment of a3 (q L^2 / 8 = 40 kNm, 40 / 38 = 1.053): the
// comparison reports a2 as missing in the old folder and goes on to a3,
// whose change it reports at line 3.
TEST(Checkfil, AProjectWithoutValueRowsHasAFileAndTheComparisonGoesOnPastIt) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    enkelbalk(h, 6, "10");
    somKontrollprojekt(h, 1);
    h.choose(f.ny);
    ASSERT_NO_FATAL_FAILURE(stalbalk::gransIpe300(h, {5, 5}));
    h.answer({"120"});
    h.choose("trap");
    somKontrollprojekt(h, 2);
    ASSERT_GT(f.gransutnmax, 1);
    enkelbalk(h, 4, "20");
    somKontrollprojekt(h, 3);
    h.writeFile(kVerifik + "a2ttest.txt", {"", "", "12.5", "10", "10"});  // an earlier batch's
    h.forget();
    h.typeLine("check");
    EXPECT_EQ(f.checknr, 4);

    const double qu = (6 + 4 * std::sqrt(2.0)) * 628.5e3 * 355 / 1.32 / 1e6 / 25;
    EXPECT_NEAR(qu, 78.8, 0.05);
    EXPECT_EQ(std::lround(100 * 120 / (0.995 * qu)), 153);
    ASSERT_TRUE(h.files.exists(kVerifik + "a2ttest.txt"));
    const std::vector<std::string> a2 = h.readFile(kVerifik + "a2ttest.txt");
    ASSERT_GE(a2.size(), 2u) << ::testing::PrintToString(a2);
    EXPECT_EQ(a2[0], "Inga värderader");
    EXPECT_EQ(a2[1], " Gränslastteori: lasten är större än gränslasten och balken blir en mekanism, så inga"
                     " snittkrafter redovisas.");
    EXPECT_NE(std::find(a2.begin(), a2.end(), " Utnyttjad  153%"), a2.end()) << ::testing::PrintToString(a2);
    EXPECT_EQ(forstaRader(h, 1), (std::vector<std::string>{"", "", "45", "30", "30"}));
    EXPECT_EQ(forstaRader(h, 3), (std::vector<std::string>{"", "", "40", "40", "40"}));

    const std::string gammal = "c:\\dudidor\\veltrum\\oldverifik\\";
    std::filesystem::create_directories(h.host(gammal));
    h.writeFile(gammal + "a1ttest.txt", h.readFile(kVerifik + "a1ttest.txt"));
    std::vector<std::string> a3 = h.readFile(kVerifik + "a3ttest.txt");
    a3.at(2) = "38";
    h.writeFile(gammal + "a3ttest.txt", a3);
    EXPECT_EQ(jamforfiler(h.files), "Resultat klart");
    const std::vector<std::string> rapport = h.readFile("c:\\dudidor\\veltrum\\jämför.txt");
    ASSERT_EQ(rapport.size(), 4u) << ::testing::PrintToString(rapport);
    EXPECT_EQ(rapport[2], " 2 " + rt::Space(11) + rt::Space(14) + "saknas" + rt::Space(8) + " 0 ");
    EXPECT_EQ(rapport[3], " 3 " + rt::Space(11) + "40" + rt::Space(12) + "38" + rt::Space(12) + " 3 ");
}

// Check mode ends with the batch. After a batch over a1 (6 m under 10 kN/m)
// the user's own beam, an IPE 300 of 6 m under 10 kN/m with shear
// deformations ticked, is calculated as the window shows it: the tick stays
// over the run, and no check file is written under the number after the
// batch's last project.
TEST(Checkfil, TheUsersCalculationsAfterTheBatchAreNoCheckRuns) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    enkelbalk(h, 6, "10");
    somKontrollprojekt(h, 1);
    h.typeLine("check");
    ASSERT_EQ(f.checknr, 2);
    EXPECT_EQ(forstaRader(h, 1), (std::vector<std::string>{"", "", "45", "30", "30"}));
    h.choose(f.ny);
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(h));
    stalbalk::ipeS355(h, "300");
    h.answer({"10"});
    h.choose("trap");
    h.choose(f.skjuv);
    ASSERT_TRUE(f.skjuv.checked());
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_TRUE(f.skjuv.checked());
    EXPECT_FALSE(h.files.exists(kVerifik + "a2ttest.txt"));
}

