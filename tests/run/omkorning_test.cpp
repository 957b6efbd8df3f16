// Two calculations of one unchanged beam give one result: with each option
// of the calculation on, the second F5 draws the same window, shows no new
// message and writes the same files as the first, and the first F5 after
// the option is chosen already shows the option's results (those of a
// window where the option was chosen before the beam was ever calculated).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/stalbalk.h"

namespace {

using Steg = std::function<void(TestHost&)>;

struct Alternativ {
    std::string namn;
    Steg balk;  // the beam, typed and loaded, not calculated
    Steg val;   // the option, chosen as the user chooses it (or none)
};

void PrintTo(const Alternativ& a, std::ostream* os) { *os << a.namn; }

// Two spans of 6 m (or the spans given) of IPE240 in S355 under 10 kN/m and
// the self weight.
Steg ipe240(const std::string& spann = "6 6") {
    return [spann](TestHost& h) {
        stalbalk::ipe240(h, spann);
        h.answer({"10"});
        h.choose(h.form->trap);
    };
}

// The same beam braced against lateral-torsional buckling in the steel
// dialog, as limit-load theory wants it.
void ipe240Stagad(TestHost& h) {
    ipe240()(h);
    h.choose(h.form->stålkval);
    h.click(h.form->Check5);
    h.click(h.form->Command9);
}

// The load grids of two spans of 6 m: the permanent row p of 10 kN/m and
// the imposed group 1, bound 0.5 and free 10 kN/m.
void gridrader6m(TestHost& h) {
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", "10", "", "1", 12);
    gridlinje(*h.form, 2, "1", ".5", "10", ".33", 12);
}

// The same sections under the load grids.
void ipe240MedGrid(TestHost& h) {
    stalbalk::ipe240(h, "6 6");
    gridrader6m(h);
}

// A concrete beam 300 x 500 on two spans of 6 m, its panel confirmed.
void betongbalk300x500(TestHost& h) {
    runHintsSeen(*h.form);
    h.typeLine("6 6");
    h.answer({"300", "500"});
    h.choose(h.form->btgE);
    h.click(h.form->Command2);
}

// The concrete beam under 10 kN/m.
void betong300x500(TestHost& h) {
    betongbalk300x500(h);
    h.answer({"10"});
    h.choose(h.form->trap);
}

// The concrete beam under the load grids.
void betong300x500MedGrid(TestHost& h) {
    betongbalk300x500(h);
    gridrader6m(h);
}

// A concrete slab of 200 mm on two spans of 5 m under the permanent grid
// row of 5 kN/m, its panel confirmed; the cracks of one run are not kept
// for the next ("Behåller sprickor" unticked).
void platta200(TestHost& h) {
    runHintsSeen(*h.form);
    h.typeLine("5 5");
    h.answer({"200"});
    h.choose(h.form->btgplatta);
    h.click(h.form->Command2);
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", "5", "", "1", 10);
}

// The slab calculated once and its reinforcement kept for the next runs
// ("&Behåll armering", which the result screen offers), its cracks not.
void platta200BehallArmering(TestHost& h) {
    platta200(h);
    h.runCalculation();
    h.choose(h.form->armer);
}

// A timber beam 45 x 220 under the load grids, its panel confirmed.
void tra45x220(TestHost& h) {
    runHintsSeen(*h.form);
    h.typeLine("4");
    h.answer({"45", "220"});
    h.choose(h.form->träkval);
    h.click(h.form->Command10);
    h.choose(h.form->gridlast);
    gridlinje(*h.form, 1, "p", "1", "", "1", 4);
    gridlinje(*h.form, 2, "1", ".5", "2", ".33", 4);
}

// A menu item chosen with the answers of its prompts.
Steg valj(const std::string& namn, std::vector<std::string> svar = {}) {
    return [namn, svar](TestHost& h) {
        for (const std::string& s : svar) h.dialogs.inputs.push_back(s);
        h.choose(namn);
        h.dialogs.inputs.clear();
    };
}

// No option: the beam alone, run twice.
const Steg inget{};

// A travelling group of 10 kN from x = 0, moved 6 m in steps of 1 m, or
// standing still (no distance, no step: the run takes one position).
Steg akande(const std::string& hoger, const std::string& steg) {
    return [hoger, steg](TestHost& h) { akgrupp(h, 1, Akpanel{.hoger = hoger, .steg = steg}, "10 0"); };
}

std::vector<Alternativ> alternativen() {
    return {
        {"ingen", ipe240(), inget},
        {"egesväng", ipe240(), valj("egesväng")},
        {"euler", ipe240("6"), valj("euler")},
        {"euler två fack", ipe240(), valj("euler")},
        {"flytl", ipe240Stagad, valj("flytl")},
        {"skjuv", ipe240(), valj("skjuv")},
        {"infmom", ipe240(), valj("infmom", {"3"})},
        {"inftvär", ipe240(), valj("inftvär", {"3"})},
        {"influpp", ipe240(), valj("influpp", {"1"})},
        {"egent0", ipe240(), valj("egent0")},
        {"egeneg", ipe240(), valj("egeneg")},
        {"normalkr", ipe240("6"), valj("normalkr", {"100"})},
        {"visayl", ipe240MedGrid, valj("visayl", {"300 p"})},
        {"förk", ipe240(), valj("förk")},
        {"tvär", ipe240(), valj("tvär")},
        {"plmlång", ipe240(), valj("plmlång")},
        {"detalj", ipe240(), valj("detalj")},
        {"gridlast", ipe240MedGrid, inget},
        {"rbruk", ipe240MedGrid, valj("rbruk")},
        {"gridrörlig", ipe240MedGrid, valj("gridrörlig")},
        {"nedrör", ipe240MedGrid, valj("nedrör")},
        {"åklast", ipe240(), akande("6", "1")},
        {"åklast stilla", ipe240(), akande("", "")},
        {"betong", betong300x500, inget},
        {"betong grid", betong300x500MedGrid, inget},
        {"platta", platta200, inget},
        {"platta armer", platta200BehallArmering, inget},
        {"trä", tra45x220, inget},
    };
}

// What a calculation leaves for the user: the window's rows, the messages
// and every file on the drive with its lines, but the older copies of the
// history, which each run moves up one place.
struct Utfall {
    std::vector<std::string> rader, linjer, meddelanden;
    std::map<std::string, std::string> filer;
};

// The lines of the drawing, to a hundredth of a unit, with their colour.
std::vector<std::string> linjerna(const rt::RecordingCanvas& c) {
    std::vector<std::string> ut;
    for (const rt::DrawOp& op : c.ops)
        if (op.kind == rt::DrawOp::Line) {
            std::ostringstream s;
            for (double v : {op.x1, op.y1, op.x2, op.y2}) s << std::lround(100 * v) << ' ';
            s << op.color;
            ut.push_back(s.str());
        }
    return ut;
}

// F5, whose key calculates whether or not a menu shows the command (the
// travelling-load panel hides it while a group stands still).
Utfall berakna(TestHost& h) {
    h.forget();
    h.form->run_Click();
    Utfall k{h.windowRows(), linjerna(h.window), h.messageTexts(), {}};
    for (const auto& e : std::filesystem::recursive_directory_iterator(h.drive)) {
        const std::filesystem::path fil = std::filesystem::relative(e.path(), h.drive);
        if (!e.is_regular_file() || (fil.parent_path().filename() == "senaste" && fil.filename() != "sst.vtb")) continue;
        std::ifstream in(e.path(), std::ios::binary);
        k.filer[fil.string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return k;
}

class Omkorning : public ::testing::TestWithParam<Alternativ> {};

}  // namespace

// The beam calculated, the option chosen, and two calculations: the second
// repeats the first. The first shows what a window shows whose beam got the
// option before it was ever calculated, and differs from the calculation
// before the option; without an option it repeats that calculation too.
TEST_P(Omkorning, TheSecondRunRepeatsTheFirst) {
    const Alternativ& a = GetParam();
    TestHost h;
    a.balk(h);
    const Utfall fore = berakna(h);
    if (a.val) a.val(h);
    const Utfall forsta = berakna(h);
    const Utfall andra = berakna(h);
    EXPECT_EQ(andra.rader, forsta.rader);
    EXPECT_EQ(andra.linjer, forsta.linjer);
    for (const std::string& m : andra.meddelanden)
        EXPECT_NE(std::find(forsta.meddelanden.begin(), forsta.meddelanden.end(), m), forsta.meddelanden.end())
            << "new message " << m;
    EXPECT_EQ(andra.filer.size(), forsta.filer.size());
    for (const auto& [namn, innehall] : andra.filer) {
        const auto f = forsta.filer.find(namn);
        if (f != forsta.filer.end()) {
            EXPECT_EQ(innehall, f->second) << namn;
        }
    }
    if (!a.val) {
        // No option: the first calculation of the beam shows it already.
        EXPECT_EQ(forsta.rader, fore.rader);
        EXPECT_EQ(forsta.linjer, fore.linjer);
        return;
    }
    EXPECT_TRUE(forsta.rader != fore.rader || forsta.linjer != fore.linjer) << "the option changed nothing";
    TestHost ny;
    a.balk(ny);
    a.val(ny);
    const Utfall direkt = berakna(ny);
    EXPECT_EQ(forsta.rader, direkt.rader);
    EXPECT_EQ(forsta.linjer, direkt.linjer);
}

INSTANTIATE_TEST_SUITE_P(EachOption, Omkorning, ::testing::ValuesIn(alternativen()),
                         [](const ::testing::TestParamInfo<Alternativ>& i) {
                             std::string n;
                             for (unsigned char c : i.param.namn) n += std::isalnum(c) ? static_cast<char>(c) : '_';
                             return n;
                         });

// The slab of 200 mm over two spans of 5 m, calculated three times. Each
// run analyses the ultimate case on the uncracked slab, whatever the
// service state of the run before found: the self weight 0.2 x 24 = 4.8
// kN/m and the row of 5 kN/m, times 1.15 in the case of the permanent
// loads alone, q = 1.15 x 9.8 = 11.27 kN/m:
//   support moment  q L^2 / 8     = 11.27 x 25 / 8     = 35.22 kNm/m
//   span moment     9 q L^2 / 128 = 9 x 11.27 x 25 / 128 = 19.81 kNm/m
//   reactions       3 q L / 8 = 21.13 kN/m, 5 q L / 4 = 70.44 kN/m.
// Only "Behåller sprickor" carries the cracks of a run into the next: the
// slab cracked over the support is softer there, and its support moment
// smaller.
TEST(OmkorningBetong, EveryRunOfAnUnchangedSlabIsAnalysedUncracked) {
    TestHost h;
    Form1& f = *h.form;
    platta200(h);
    const double q = 1.15 * (0.2 * 24 + 5), L = 5;
    for (int k = 1; k <= 3; ++k) {
        h.runCalculation();
        EXPECT_NEAR(f.msmin(1), -q * L * L / 8, 0.01) << "run " << k;
        double mf = 0;
        for (int i = 0; i <= f.antdel / 2; ++i) mf = std::max(mf, f.mmax(i));
        EXPECT_NEAR(mf, 9 * q * L * L / 128, 0.01) << "run " << k;
        EXPECT_NEAR(f.rmax(0), -3 * q * L / 8, 0.01) << "run " << k;
        EXPECT_NEAR(f.rmax(1), -5 * q * L / 4, 0.01) << "run " << k;
        const std::vector<std::string> rader = h.windowRows();
        EXPECT_NE(std::find(rader.begin(), rader.end(), "M  -35.2 "), rader.end()) << "run " << k;
    }
    h.choose(f.sprickor);
    h.runCalculation();
    EXPECT_GT(f.msmin(1), -q * L * L / 8 + 0.2);
}
