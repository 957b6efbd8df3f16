#include <gtest/gtest.h>

#include "project/jamfor.h"
#include "support/rader.h"
#include "support/testhost.h"

namespace {

const std::string kNy = "c:\\dudidor\\veltrum\\verifik\\";
const std::string kGammal = "c:\\dudidor\\veltrum\\oldverifik\\";
const std::string kRapport = "c:\\dudidor\\veltrum\\jämför.txt";

// The heading: the title, then "fil", " verifik", " oldverifik ", "rad " at
// columns 1, 15, 29 and 43.
const Rader kRubrik = {"Resultat av jämförelse",
                       "fil" + rt::Space(11) + " verifik" + rt::Space(6) + " oldverifik " + rt::Space(2) + "rad "};

TEST(Comparison, ValuesOfCheckLines) {
    struct Case {
        const char* rad;
        bool tal;
        double v;
    } cases[] = {
        {"12.15", true, 12.15},
        {" 12.3 kNm", true, 12.3},
        {"-25+3", true, -25000},     // -25 * 10^3
        {"-1.5+6", true, -1.5e6},
        {"1.5E-3", true, 0.0015},
        {"12,3", true, 12},          // the decimal separator is the point
        {"kNm", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(kontrollvarde(c.rad, v), c.tal) << c.rad;
        if (c.tal) {
            EXPECT_DOUBLE_EQ(v, c.v) << c.rad;
        }
    }
}

// One pair of one-line files per case: reported or not.
TEST(Comparison, TheOnePercentRule) {
    struct Case {
        const char *ny, *gammal;
        bool rapporteras;
    } cases[] = {
        {"12.15", "12.0", true},         // 12.15 / 12 = 1.0125
        {"12.1", "12.0", false},         // 12.1 / 12 = 1.0083
        {"11.9", "12.0", false},         // 0.9917
        {"11.8", "12.0", true},          // 0.9833
        {"0.001", "0", true},            // old 0, new not
        {"0", "0.001", true},            // ratio 0
        {"5", "-5", true},               // ratio -1
        {"-25+3", "-25+6", true},        // -25000 against -25000000
        {"M= 12.3 kNm", "V= 12.3", false},  // the same number after the names
        {"ok", "fel", true},             // no number: the texts differ
        {"12.0", "", true},              // one side empty
    };
    for (const Case& c : cases) {
        TestHost h;
        h.writeFile(kNy + "a1ttest.txt", {c.ny});
        h.writeFile(kGammal + "a1ttest.txt", {c.gammal});
        EXPECT_EQ(jamforfiler(h.files), "Resultat klart") << c.ny;
        const Rader r = h.files.readLines(kRapport);
        ASSERT_EQ(r.size(), c.rapporteras ? 3u : 2u) << c.ny << " / " << c.gammal;
        if (c.rapporteras) {
            EXPECT_EQ(r[2].substr(0, 14), " 1 " + rt::Space(11)) << c.ny;
        }
    }
}

TEST(Comparison, EqualFoldersGiveTheHeadingAlone) {
    TestHost h;
    for (const char* m : {"verifik", "oldverifik"}) {
        h.writeFile("c:\\dudidor\\veltrum\\" + std::string(m) + "\\a1ttest.txt", {"M= 12.3", "V= 4"});
        h.writeFile("c:\\dudidor\\veltrum\\" + std::string(m) + "\\a2ttest.txt", {"x"});
    }
    EXPECT_EQ(jamforfiler(h.files), "Resultat klart");
    EXPECT_EQ(h.files.readLines(kRapport), kRubrik);
}

TEST(Comparison, ALineIsReportedWithItsProjectAndLineNumber) {
    TestHost h;
    h.writeFile(kNy + "a1ttest.txt", {"1", "2"});
    h.writeFile(kGammal + "a1ttest.txt", {"1", "2"});
    h.writeFile(kNy + "a2ttest.txt", {"M= 10", "M= 20.5", "extra"});
    h.writeFile(kGammal + "a2ttest.txt", {"M= 10", "M= 19.0"});
    jamforfiler(h.files);
    const Rader r = h.files.readLines(kRapport);
    ASSERT_EQ(r.size(), 4u);
    // Project 2, line 2: 20.5 / 19 = 1.079; line 3 only in the new file.
    // Fields start at columns 1, 15, 29, 43; an empty field takes its zone.
    EXPECT_EQ(r[2], " 2 " + rt::Space(11) + "20.5" + rt::Space(10) + "19.0" + rt::Space(10) + " 2 ");
    EXPECT_EQ(r[3], " 2 " + rt::Space(11) + "extra" + rt::Space(9) + rt::Space(14) + " 3 ");
}

TEST(Comparison, AProjectWithOneFileIsReportedAndTheComparisonGoesOn) {
    TestHost h;
    h.writeFile(kNy + "a1ttest.txt", {"1"});
    h.writeFile(kGammal + "a1ttest.txt", {"1"});
    h.writeFile(kNy + "a2ttest.txt", {"1"});  // a new project: no old file
    h.writeFile(kNy + "a3ttest.txt", {"5"});
    h.writeFile(kGammal + "a3ttest.txt", {"-5"});
    EXPECT_EQ(jamforfiler(h.files), "Resultat klart");
    const Rader r = h.files.readLines(kRapport);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2], " 2 " + rt::Space(11) + rt::Space(14) + "saknas" + rt::Space(8) + " 0 ");
    EXPECT_EQ(r[3].substr(0, 2), " 3");
}

// Project 2 has a check file in neither folder (both versions wrote none
// for it): it is reported as missing on both sides, and the comparison goes
// on with project 3, whose span moment of 40 against 38 (ratio 1.053) it
// reports, and with project 4.
TEST(Comparison, ANumberWithNeitherFileIsReportedAndTheComparisonGoesOn) {
    TestHost h;
    for (const std::string& m : {kNy, kGammal}) h.writeFile(m + "a1ttest.txt", {"45"});
    h.writeFile(kNy + "a3ttest.txt", {"", "", "40"});
    h.writeFile(kGammal + "a3ttest.txt", {"", "", "38"});
    h.writeFile(kNy + "a4ttest.txt", {"5"});
    h.writeFile(kGammal + "a4ttest.txt", {"-5"});
    EXPECT_EQ(jamforfiler(h.files), "Resultat klart");
    const Rader r = h.files.readLines(kRapport);
    ASSERT_EQ(r.size(), 5u) << ::testing::PrintToString(r);
    EXPECT_EQ(r[2], " 2 " + rt::Space(11) + "saknas" + rt::Space(8) + "saknas" + rt::Space(8) + " 0 ");
    EXPECT_EQ(r[3], " 3 " + rt::Space(11) + "40" + rt::Space(12) + "38" + rt::Space(12) + " 3 ");
    EXPECT_EQ(r[4], " 4 " + rt::Space(11) + "5" + rt::Space(13) + "-5" + rt::Space(12) + " 1 ");
}

// Files up to number 300 are all compared; the word at the end is then
// "klart".
TEST(Comparison, TheLastNumberEndsWithKlart) {
    TestHost h;
    for (const std::string& m : {kNy, kGammal}) h.writeFile(m + "a300ttest.txt", {"1"});
    EXPECT_EQ(jamforfiler(h.files), "klart");
    const Rader r = h.files.readLines(kRapport);
    ASSERT_EQ(r.size(), 2u + 299u);
    EXPECT_EQ(r[2], " 1 " + rt::Space(11) + "saknas" + rt::Space(8) + "saknas" + rt::Space(8) + " 0 ");
    EXPECT_EQ(r.back().substr(0, 5), " 299 ");
}

TEST(Comparison, NoFilesGiveTheHeadingAlone) {
    TestHost h;
    EXPECT_EQ(jamforfiler(h.files), "Resultat klart");
    EXPECT_EQ(h.files.readLines(kRapport), kRubrik);
}

}  // namespace
