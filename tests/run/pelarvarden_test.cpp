// A column's values of one run are the next run's too: the self weight of
// the spans that the result screen adds to the normal force is added once a
// run, not once more at every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

std::string raden(const TestHost& h, const std::string& borjan) {
    for (const std::string& r : h.windowRows())
        if (r.rfind(borjan, 0) == 0) return r;
    return "";
}

}  // namespace

// Two spans of 5 m, IPE 240 (30.7 kg/m: 0.307 kN/m), 50 kN of normal force
// from support 1: the column carries 50 + 0.307 x 10 = 53.07 kN, run after run.
TEST(Pelarvarden, ASecondRunOfAColumnGivesWhatTheFirstGave) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("5 5");
    h.answer({"50"});
    h.choose(f.normalkr);
    h.choose(f.stålkval);
    h.typeText(f.Combo19, "S355J");
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.ipe);
    std::vector<std::string> kraft, utnyttjande;
    for (int k = 0; k < 3; ++k) {
        h.runCalculation();
        kraft.push_back(raden(h, "R= "));
        utnyttjande.push_back(h.windowRows().at(0));
    }
    EXPECT_EQ(kraft[0], "R= 53");
    EXPECT_EQ(kraft[1], kraft[0]);
    EXPECT_EQ(kraft[2], kraft[0]);
    EXPECT_EQ(utnyttjande[2], utnyttjande[0]);
}
