// The run end: the two export files line by line, and the support extremes
// of a sloping beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/balk.h"
#include "support/betong.h"
#include "support/testhost.h"

namespace {

class Runslut : public ::testing::Test {
protected:
    void SetUp() override {
        // 4 m in 32 steps of 0.125 m: the positions are exact in mm.
        balk(f, {4}, 32);
        f.forstapkt = 0;
        f.sistapkt = 32;
        f.lutcos = 1;
        f.pkmod = -1;
        std::filesystem::create_directories(host.host("c:\\dudidor\\kelvaro"));
        std::filesystem::create_directories(host.host("c:\\dudidor\\veltrum"));
    }
    std::vector<std::string> las(const std::string& fil) { return host.files.readLines(fil); }

    TestHost host;
    Form1& f = *host.form;
};

const char* const hatt = "c:\\dudidor\\kelvaro\\hatt.txt";
const char* const nedbfil = "c:\\dudidor\\veltrum\\nedböjning.txt";

TEST_F(Runslut, ProfileProgramFile) {
    f.msmin(0) = -12.6;
    f.msmin(1) = -3.2;
    f.mfaltmax(0) = 22.5;
    f.rbrmax(0) = 40.4;
    f.rbrmin(1) = 17;
    f.maxpkt = 1.5f;  // kN on one point of 0.125 m: 12 kN/m
    f.runslut();
    EXPECT_EQ(las(hatt), (std::vector<std::string>{"-13 ", " 23 ", " 40 ", " 12 "}));
    EXPECT_EQ(f.maxpkt, 12);
}

TEST_F(Runslut, ProfileProgramFileOfABeamWithoutHogging) {
    f.mfaltmax(0) = -10000;
    f.runslut();
    EXPECT_EQ(las(hatt), (std::vector<std::string>{" 0 ", " 0 ", " 0 ", " 0 "}));
}

TEST_F(Runslut, DeflectionFileRows) {
    // 32 steps: every second point, 17 rows; y upwards in mm, one decimal.
    for (int i = 0; i <= 32; ++i) f.nedbmax(i) = 0.0001 * i;
    f.nedbmax(4) = -0.00123;  // 1.2 mm upwards
    f.nedbmax(6) = 0.00005;   // 0.5 rounds to the even 0
    f.nedbmax(8) = 4.0;       // 4 m: beyond a 16-bit number of tenths
    f.runslut();
    const std::vector<std::string> rader = las(nedbfil);
    ASSERT_EQ(rader.size(), 17u);
    EXPECT_EQ(rader[0], " 0  0 ");
    EXPECT_EQ(rader[1], " 250 -.2 ");
    EXPECT_EQ(rader[2], " 500  1.2 ");
    EXPECT_EQ(rader[3], " 750  0 ");
    EXPECT_EQ(rader[4], " 1000 -4000 ");
    EXPECT_EQ(rader[16], " 4000 -3.2 ");
}

TEST_F(Runslut, DeflectionFileOfAShortBeamAdvances) {
    // 8 points: the step (8 / 20 rounded) would be 0; every point is written.
    balk(f, {1}, 8);
    f.sistapkt = 8;
    f.pkmod = 0;
    for (int i = 0; i <= 8; ++i) f.nedb(i) = -0.001;
    f.runslut();
    const std::vector<std::string> rader = las(nedbfil);
    ASSERT_EQ(rader.size(), 9u);
    EXPECT_EQ(rader[8], " 1000  1 ");
}

TEST_F(Runslut, LeftCantileverStartsTheRowsAtItsTip) {
    f.vkonsl = 1;
    f.forstapkt = 8;
    f.runslut();
    const std::vector<std::string> rader = las(nedbfil);
    // (32 - 8) / 20 rounds to 1: the 25 points from the tip.
    ASSERT_EQ(rader.size(), 25u);
    EXPECT_EQ(rader[0], " 0  0 ");
    EXPECT_EQ(rader[24], " 3000  0 ");
}

TEST_F(Runslut, MissingProfileFolderStillWritesTheDeflection) {
    std::filesystem::remove_all(host.host("c:\\dudidor\\kelvaro"));
    f.runslut();
    EXPECT_FALSE(host.files.exists(hatt));
    EXPECT_TRUE(host.files.exists(nedbfil));
}

TEST_F(Runslut, SlopingBeamScalesTheSupportMomentsOnceAndReportsNoReactions) {
    f.lutcos = 0.8;
    f.lutcos2 = 0.64;
    f.msmin(0) = -6.4;
    f.inspmax(0) = 3.2;
    f.rmax(0) = -20;
    f.rbrmax(0) = 20;
    f.runslut();
    EXPECT_DOUBLE_EQ(f.msmin(0), -10);
    EXPECT_DOUBLE_EQ(f.inspmax(0), 5);
    EXPECT_EQ(f.rmax(0), 0);
    EXPECT_EQ(f.rbrmax(0), 0);
    EXPECT_EQ(las(hatt)[0], "-10 ");
}

// A concrete beam under a normal force gets the reminder that the program
// calculates to first-order theory (medd383) once; the designer whom the
// settings file names to silence the advisory messages does not.
TEST(RunslutPaminnelse, TheSilencedDesignerIsNotRemindedOfFirstOrderTheory) {
    for (const bool tyst : {false, true}) {
        TestHost h(false);
        if (tyst) h.writeFile("c:\\dudidor\\veltrum\\namn.txt", {"dudidor"});
        h.start();
        Form1& f = *h.form;
        btgbalk::balk(h, {4});
        // A permanent normal force of 100 kN at the top in the point-load grid.
        f.gridlastpu_Click();
        const std::pair<int, const char*> celler[] = {{1, "p"}, {2, "100"}, {3, "0"}, {7, "n"}, {8, "1"}};
        for (const auto& [c, t] : celler) h.typeCell(f.Grid2, 1, c, t);
        h.forget();
        h.runCalculation();
        ASSERT_EQ(f.nkaktiv, -1);
        const auto m = h.messageTexts();
        EXPECT_EQ(std::count(m.begin(), m.end(), f.medd(383)), tyst ? 0 : 1) << tyst;
    }
}

}  // namespace
