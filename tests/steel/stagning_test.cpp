// The bracing against lateral-torsional buckling (Check5) is a property of
// the beam. The program ticks it itself where the check cannot be made (a
// cantilever the user made; a spring or a settlement at an end support
// braces nothing) and takes that tick back when its cause is gone; a tick of the
// user's own stays with its beam. Whatever the window held before, "&Ny"
// gives a fresh window's bracing and an opened project the file's: a beam
// that fails unbraced is never passed as braced.
//
// The plain beam of the checks: 6 m of HEA 240 (Mrd = 217 kNm in the
// default grade) under 10 kN/m and its self weight of 0.6 kN/m
// ("q= 10.6" on the screen). Braced, only the section counts:
// M = 10.6 x 6^2 / 8 = 47.7 kNm, 47.7 / 217 = 22 %; unbraced, lateral-
// torsional buckling governs at 26 % ("Fri vippning dimensionerande").
// The project of the checks: 10 m of the same beam under 10 kN/m, unbraced.
// Braced it would pass: M = 10.6 x 10^2 / 8 = 132.5 kNm, 132.5 / 217 = 61 %;
// unbraced it fails ("Underdimensionerad!").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/projekt.h"
#include "support/testhost.h"

namespace {

enum class Stag { Nej, Ja };

// HEA 240 over the beam: the steel panel opened and confirmed (a fresh
// window offers the section families only once steel is chosen), braced by
// the user's tick when asked, and the section.
void sektionHea240(TestHost& h, Stag stag = Stag::Nej) {
    Form1& f = *h.form;
    h.choose(f.stålkval);
    if (stag == Stag::Ja) h.click(f.Check5);
    h.click(f.Command9);
    h.answer({"240"});
    h.choose(f.hea);
}

// A beam of HEA 240 under 10 kN/m: the spans typed, the load, the section,
// F5.
void hea240(TestHost& h, const std::string& spann, Stag stag = Stag::Nej) {
    Form1& f = *h.form;
    h.typeLine(spann);
    h.answer({"10"});
    h.choose(f.trap);
    sektionHea240(h, stag);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
}

void plattBalk(TestHost& h) { hea240(h, "6"); }

// The unbraced project that fails, as a window saves it.
Rader ostagadFil() {
    TestHost h;
    runHintsSeen(*h.form);
    hea240(h, "10");
    return h.form->projektrader();
}

const std::string kOstagad = "c:\\dudidor\\veltrum\\ostagad.vtb";

void oppnaOstagad(TestHost& h) {
    h.typeLine("ostagad");
    h.runCalculation();
}

bool harRad(const std::vector<std::string>& rader, const std::string& bit) {
    return std::any_of(rader.begin(), rader.end(),
                       [&](const std::string& r) { return r.find(bit) != std::string::npos; });
}

// ---- What came before: a beam that the program braced, or the user.

// "2 6 2" under 10 kN/m with both end spans made cantilevers and loaded at
// their tips, of the section given (none: the beam without section).
void konsoler(TestHost& h, const std::function<void(TestHost&)>& sektion) {
    Form1& f = *h.form;
    h.typeLine("2 6 2");
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"20 0 10"});
    h.choose(f.plast);
    sektion(h);
    h.choose(f.konsv);
    h.choose(f.konsh);
}

void utanSektion(TestHost&) {}

void medHea240(TestHost& h) { sektionHea240(h); }

void fjaderVanster(TestHost& h) {
    h.answer({"0 1"});
    h.choose(h.form->sprin);
    h.runCalculation();
}

void sattningHoger(TestHost& h) {
    h.answer({"1 10"});
    h.choose(h.form->stdfrsk);
    h.runCalculation();
}

struct Fore {
    const char* namn;
    std::function<void(TestHost&)> kor;
    int stagad = 1;  // Check5 of the beam before: a spring or a settlement braces nothing
};

void PrintTo(const Fore& fore, std::ostream* os) { *os << fore.namn; }

const Fore kFore[] = {
    {"CantileversAtBothEnds",
     [](TestHost& h) {
         konsoler(h, utanSektion);
         h.runCalculation();
     }},
    {"SpringAtTheLeftEnd",
     [](TestHost& h) {
         plattBalk(h);
         fjaderVanster(h);
     },
     0},
    {"SettlementAtTheRightEnd",
     [](TestHost& h) {
         plattBalk(h);
         sattningHoger(h);
     },
     0},
    {"UsersOwnBracing", [](TestHost& h) { hea240(h, "6", Stag::Ja); }},
    // The braced beam given back by undo after "&Ny".
    {"UsersOwnBracingBroughtBackByUndo",
     [](TestHost& h) {
         hea240(h, "6", Stag::Ja);
         h.choose(h.form->ny);
         h.choose(h.form->ångra);
     }},
};

// ---- What comes after, and what a fresh window shows for it.

struct Efter {
    const char* namn;
    std::function<void(TestHost&)> kor;
    std::function<void(TestHost&)> iFrittFonster;
    const char* bit;  // in the first row of a fresh window
};

void PrintTo(const Efter& efter, std::ostream* os) { *os << efter.namn; }

const Efter kEfter[] = {
    {"NewPlainBeam",
     [](TestHost& h) {
         h.choose(h.form->ny);
         plattBalk(h);
     },
     plattBalk, " Fri vippning"},
    {"UnbracedProjectOpened", oppnaOstagad, oppnaOstagad, " Underdimensionerad!"},
};

class Stagning : public ::testing::TestWithParam<std::tuple<Fore, Efter>> {};

TEST_P(Stagning, TheNextBeamIsBracedAsInAFreshWindow) {
    const auto& [fore, efter] = GetParam();
    const Rader projekt = ostagadFil();
    ASSERT_EQ(std::count(projekt.begin(), projekt.end(), "ch5"), 0);

    TestHost ny;
    runHintsSeen(*ny.form);
    ny.writeFile(kOstagad, projekt);
    efter.iFrittFonster(ny);
    ASSERT_EQ(ny.form->resgiltig, -1);
    const std::vector<std::string> vantat = ny.windowRows();
    ASSERT_TRUE(harRad(vantat, efter.bit));
    ASSERT_EQ(ny.form->Check5.value(), 0);

    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.writeFile(kOstagad, projekt);
    fore.kor(h);
    ASSERT_EQ(f.Check5.value(), fore.stagad) << "the beam before";
    efter.kor(h);
    EXPECT_EQ(f.Check5.value(), 0);
    EXPECT_EQ(h.windowRows(), vantat);
}

INSTANTIATE_TEST_SUITE_P(Sekvenser, Stagning,
                         ::testing::Combine(::testing::ValuesIn(kFore), ::testing::ValuesIn(kEfter)),
                         [](const ::testing::TestParamInfo<std::tuple<Fore, Efter>>& i) {
                             return std::string(std::get<0>(i.param).namn) + "_Then" +
                                    std::get<1>(i.param).namn;
                         });

// The program's tick for the cantilevers of a steel beam never reaches the
// project file, and goes at the next run once the cantilevers are gone: the
// beam is then checked as the same beam in a fresh window, unbraced.
TEST(StagningKonsol, TheProgramsTickGoesWithTheCantilevers) {
    const auto utanKonsoler = [](TestHost& h) {
        h.choose(h.form->konsv);
        h.choose(h.form->konsh);
    };
    TestHost ny;
    runHintsSeen(*ny.form);
    konsoler(ny, medHea240);
    utanKonsoler(ny);
    ny.runCalculation();
    ASSERT_EQ(ny.form->Check5.value(), 0);
    const std::vector<std::string> vantat = ny.windowRows();
    ASSERT_TRUE(harRad(vantat, " Fri vippning"));

    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    konsoler(h, medHea240);
    h.runCalculation();
    ASSERT_EQ(f.Check5.value(), 1);
    ASSERT_TRUE(harRad(h.windowRows(), " Vippningstagad"));
    const Rader fil = f.projektrader();
    EXPECT_EQ(std::count(fil.begin(), fil.end(), "ch5"), 0);
    utanKonsoler(h);
    h.runCalculation();
    EXPECT_EQ(f.Check5.value(), 0);
    EXPECT_EQ(h.windowRows(), vantat);
}

// "&Ny" takes both bracings of the user's away with the beam; the grade of
// the steel panel is the user's choice and stays.
TEST(StagningNy, TheBracingGoesTheGradeStays) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("6");
    for (ui::CheckBox* stag : {&f.Check4, &f.Check5}) {
        SCOPED_TRACE(stag->name());
        h.choose(f.stålkval);
        f.Combo19.setText("S275J");
        h.click(*stag);
        h.click(f.Command9);
        ASSERT_EQ(stag->value(), 1);
        h.choose(f.ny);
        EXPECT_EQ(f.Check4.value(), 0);
        EXPECT_EQ(f.Check5.value(), 0);
        EXPECT_EQ(f.Combo19.text(), "S275J");
    }
}

}  // namespace

namespace {

// The steel calculator checks a member from typed forces, not the beam that
// the program braced for its cantilevers: it starts unbraced, with the
// captions of an unbraced member, as after a plain beam.
TEST(StagningKalkylator, TheCalculatorStartsWithoutTheProgramsTick) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    konsoler(h, medHea240);
    h.runCalculation();
    ASSERT_EQ(f.Check5.value(), 1);
    ASSERT_EQ(f.armdirekt.caption(), f.medd(330));
    h.choose(f.armdirekt);
    EXPECT_EQ(f.Check5.value(), 0);
    EXPECT_EQ(f.Label8.caption(), "Mxmax Msxd Mxvipp My ");
}

}  // namespace


namespace {

// A spring or a settlement at an end support is carried by a hidden end
// span; it braces nothing. The plain 6 m beam on such a support is
// statically determinate as on rigid supports: M = 10.6 x 6^2 / 8 =
// 47.7 kNm in both (a stiff spring of 0.01 mm/kN, a settlement of 10 mm),
// so its lateral-torsional buckling check is the rigid beam's: one
// segment over the 6 m span, end moments 0, the moment factors Km and Kcr
// at the floor of a single span, 0.885 (with the hidden span counted as a
// second span they fell to 0.8 and the beam showed 23 %), and 26 %
// "Fri vippning dimensionerande", unbraced.
struct DoltSpann {
    const char* namn;
    const char* rad;  // support and value
    bool fjader;      // a spring, else a settlement
};

void PrintTo(const DoltSpann& d, std::ostream* os) { *os << d.namn; }

class StagningDoltSpann : public ::testing::TestWithParam<DoltSpann> {};

TEST_P(StagningDoltSpann, TheBeamIsCheckedUnbracedAsOnRigidSupports) {
    TestHost stel;
    runHintsSeen(*stel.form);
    plattBalk(stel);
    ASSERT_EQ(stel.form->Check5.value(), 0);
    const std::string rigid = stel.windowRows().front();
    ASSERT_TRUE(harRad({rigid}, " Utnyttjad  26%  Fri vippning dimensionerande"));

    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    plattBalk(h);
    h.answer({GetParam().rad});
    h.choose(GetParam().fjader ? f.sprin : f.stdfrsk);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    ASSERT_EQ(f.synligafack() + 1, f.antfack) << "a hidden end span";
    EXPECT_EQ(f.Check5.value(), 0);
    const std::vector<std::string> rader = h.windowRows();
    EXPECT_TRUE(harRad({rader.front()}, " Utnyttjad  26%  Fri vippning dimensionerande")) << rader.front();
    EXPECT_FALSE(harRad(rader, "Vippningstagad"));
    EXPECT_NEAR(f.vippgrad, stel.form->vippgrad, 0.005);
    // The one segment is the 6 m span; the hidden span is no part of it.
    ASSERT_GE(f.antvipptext, 1);
    EXPECT_EQ(f.vipptext(0), " L= 6");
    EXPECT_EQ(stel.form->vipptext(0), " L= 6");
    EXPECT_TRUE(harRad(rader, "Mf 47.7"));
}

INSTANTIATE_TEST_SUITE_P(Stod, StagningDoltSpann,
                         ::testing::Values(DoltSpann{"SpringRight", "1 0.01", true},
                                           DoltSpann{"SpringLeft", "0 0.01", true},
                                           DoltSpann{"SettlementLeft", "0 10", false}),
                         [](const ::testing::TestParamInfo<DoltSpann>& i) { return std::string(i.param.namn); });

}  // namespace
