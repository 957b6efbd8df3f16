// The check file of the check batch: the texts of the value rows of each
// project in the order drawn, then the result lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/testhost.h"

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
    h.runCalculation();
    std::filesystem::create_directories(h.host("c:\\dudidor\\veltrum\\filer"));
    std::filesystem::copy_file(h.host("c:\\dudidor\\veltrum\\senaste\\sst.vtb"),
                               h.host("c:\\dudidor\\veltrum\\filer\\a1.vtb"));
    h.forget();
    h.typeLine("check");
    const std::vector<std::string> rader = h.readFile("c:\\dudidor\\veltrum\\verifik\\a1ttest.txt");
    ASSERT_GE(rader.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(rader.begin(), rader.begin() + 5),
              (std::vector<std::string>{"", "", "45", "30", "30"}));
    // It ends with the result lines of the run.
    std::vector<std::string> slut;
    for (int i = 0; i < f.antrestext; ++i) slut.push_back(f.restext(i));
    ASSERT_GE(rader.size(), slut.size());
    EXPECT_EQ(std::vector<std::string>(rader.end() - slut.size(), rader.end()), slut);
}
