// The check file of the check batch: the texts of the value rows of each
// project in the order drawn, then the result lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "steel/stalbalk.h"
#include "support/testhost.h"

namespace {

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
    f.jalpkor = 3;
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
    h.form->jalpkor = 3;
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
