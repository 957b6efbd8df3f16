// The run start prepares every folder's state for the run: a beam
// calculated after a calculation of another kind, or after a refused one,
// shows the rows it shows in a fresh window.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/betong.h"
#include "support/projekt.h"
#include "support/stalbalk.h"

namespace {

// Two spans of an unbraced IPE 240 in S355 under a line load, a point load
// and a point moment: the analysis, the lateral-torsional buckling check and
// the steel rows all run.
Rader malprojekt() {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({4, 5});
    h.choose(f.egent0);
    stalbalk::ipeS355(h, "240");
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"20 2"});
    h.choose(f.plast);
    h.answer({"5 6"});
    h.choose(f.pmom);
    return f.projektrader();
}

// The project opened by its name on the input line and calculated: the rows
// of its result screen.
std::vector<std::string> resultatrader(TestHost& h, const Rader& projekt) {
    h.writeFile("c:\\dudidor\\veltrum\\mal.vtb", projekt);
    h.typeLine("mal");
    h.runCalculation();
    return h.windowRows();
}

// Limit-load theory on a braced beam of two spans, calculated; the options
// are given back as they were, since they outlive the beam.
void granslast(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({6, 6});
    h.choose(f.egent0);
    h.choose(f.stålkval);
    h.click(f.Check5);
    stalbalk::ipeS355(h, "300");
    h.choose(f.flytl);
    h.answer({"30"});
    h.choose(f.trap);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    h.choose(f.flytl);
    h.choose(f.stålkval);
    h.click(f.Check5);
    h.click(f.Command9);
}

// A concrete beam, designed.
void betong(TestHost& h) {
    btgbalk::balk(h, {4});
    btgbalk::jamnLast(h, 20);
    ASSERT_EQ(h.form->resgiltig, -1);
}

// A point moment with limit-load theory: the run is refused and the model
// kept.
void vagrad(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({5, 5});
    h.forget();
    h.answer({"5 3"});
    h.choose(f.pmom);
    h.choose(f.flytl);
    h.runCalculation();
    ASSERT_EQ(h.messageTexts(), std::vector<std::string>{"Gränslast fungerar inte med punktmoment"});
    h.choose(f.flytl);
}

// A clamped end and a hinge, calculated.
void inspandLed(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({5, 5});
    h.choose(f.inspv);
    h.answer({"2"});
    h.choose(f.leds);
    h.answer({"10"});
    h.choose(f.trap);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
}

struct Fore {
    const char* namn;
    std::function<void(TestHost&)> kor;
};

void PrintTo(const Fore& fore, std::ostream* os) { *os << fore.namn; }

class Korstart : public ::testing::TestWithParam<Fore> {};

TEST_P(Korstart, ACalculationAfterAnotherShowsTheRowsOfAFreshWindow) {
    const Rader projekt = malprojekt();
    TestHost ny;
    runHintsSeen(*ny.form);
    const std::vector<std::string> vantat = resultatrader(ny, projekt);
    ASSERT_EQ(ny.form->resgiltig, -1);
    ASSERT_FALSE(vantat.empty());

    TestHost h;
    runHintsSeen(*h.form);
    GetParam().kor(h);
    EXPECT_EQ(resultatrader(h, projekt), vantat);
}

INSTANTIATE_TEST_SUITE_P(Fore, Korstart,
                         ::testing::Values(Fore{"LimitLoadTheory", granslast}, Fore{"ConcreteBeam", betong},
                                           Fore{"RefusedRun", vagrad}, Fore{"ClampedEndAndHinge", inspandLed}),
                         [](const ::testing::TestParamInfo<Fore>& i) { return std::string(i.param.namn); });

}  // namespace
