// Undo gives back only a beam this window had: a copy the reader refuses
// leaves the model as it was, and two programs on one drive keep their
// copies apart.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/projekt.h"
#include "support/fullskiva.h"

namespace {

// A beam of the spans typed with the point loads of the answers, one
// command (and one undo copy) each.
void balkMedLaster(TestHost& h, const std::string& spann, std::initializer_list<std::string> laster) {
    h.typeLine(spann);
    for (const std::string& l : laster) {
        h.answer({l});
        h.choose(h.form->plast);
    }
}

// The point loads of the model as (value, position) rows.
std::vector<std::pair<double, double>> punktlaster(const Form1& f) {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < f.nplast; ++i) p.emplace_back(f.plastl(i, 1), f.plastl(i, 2));
    return p;
}

using Laster = std::vector<std::pair<double, double>>;

}  // namespace

// The newest undo copy cut after its fifth line: undo shows the reader's
// refusal, and the beam, its loads and the picture stay as they were. The
// copy is dropped, so the next undo gives back the one before it.
TEST(Undo, ACopyTheReaderRefusesLeavesTheModel) {
    TestHost h;
    Form1& f = *h.form;
    balkMedLaster(h, "5 5", {"10 2", "20 4"});
    const Rader kopia = h.readFile(kSenaste + "ånger.vtb");
    h.writeFile(kSenaste + "ånger.vtb", Rader(kopia.begin(), kopia.begin() + 5));
    const std::vector<std::string> bild = h.windowRows();
    h.forget();
    h.choose(f.ångra);
    ASSERT_EQ(h.messageTexts().size(), 1u);
    EXPECT_NE(h.messageTexts()[0].find("är skadad och lästes inte (rad 6)"), std::string::npos);
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(punktlaster(f), (Laster{{10, 2}, {20, 4}}));
    EXPECT_EQ(h.windowRows(), bild);
    ASSERT_TRUE(f.ångra.visible());
    h.choose(f.ångra);
    EXPECT_EQ(punktlaster(f), (Laster{}));
    EXPECT_EQ(f.antfack, 2);
}

// Two programs on one drive, three rounds each of an edit, a calculation
// and an undo: each undo gives back the beam of its own window (spans of
// 5 and 5 m with loads of 10 kN, or 8 m with loads of 20 kN). The second
// window keeps its copies in a folder of its own.
TEST(Undo, TwoProgramsOnOneDriveUndoTheirOwnBeams) {
    TestHost a;
    TestHost b(a.drive);
    balkMedLaster(a, "5 5", {});
    balkMedLaster(b, "8", {});
    EXPECT_EQ(a.form->historikMapp, kSenaste);
    EXPECT_EQ(b.form->historikMapp, "c:\\dudidor\\veltrum\\senaste2\\");
    const int last[2] = {10, 20};
    Laster laster[2];
    for (int runda = 1; runda <= 3; ++runda) {
        SCOPED_TRACE(runda);
        const std::string svar[2] = {std::to_string(last[0]) + " " + std::to_string(runda),
                                     std::to_string(last[1]) + " " + std::to_string(runda)};
        for (int i : {0, 1}) {
            TestHost& h = i == 0 ? a : b;
            h.answer({svar[i]});
            h.choose(h.form->plast);
            h.choose(h.form->run);
            ASSERT_EQ(h.form->resgiltig, -1);
        }
        for (int i : {0, 1}) {
            TestHost& h = i == 0 ? a : b;
            h.choose(h.form->ångra);
            EXPECT_EQ(h.form->antfack, i == 0 ? 2 : 1);
            EXPECT_EQ(punktlaster(*h.form), laster[i]);
            // The load of this round again, for the next round to build on.
            h.answer({svar[i]});
            h.choose(h.form->plast);
            laster[i].emplace_back(last[i], runda);
        }
    }
    EXPECT_TRUE(a.files.exists("c:\\dudidor\\veltrum\\senaste2\\sst.vtb"));
}

// When the first program ends, the next one takes the history folder over;
// the copies of the earlier session are not its own, and the undo of a
// window whose copies cannot be written (a full disk) never reads them.
TEST(Undo, CopiesOfAnEarlierSessionAreNotGivenBack) {
    TestHost a;
    balkMedLaster(a, "5 5", {"10 2", "20 4"});
    a.form.reset();
    TestHost b(a.drive);
    EXPECT_EQ(b.form->historikMapp, kSenaste);
    {
        FullSkiva full;
        balkMedLaster(b, "8", {"30 1"});
    }
    Form1& f = *b.form;
    EXPECT_TRUE(b.files.exists(kSenaste + "ånger.vtb"));
    EXPECT_FALSE(f.ångra.visible());
    b.forget();
    f.ångra_Click();
    EXPECT_EQ(b.messageTexts(), std::vector<std::string>{f.medd(164)});
    EXPECT_EQ(f.antfack, 1);
    EXPECT_EQ(punktlaster(f), (Laster{{30, 1}}));
}

// Twelve edits of 1 kN/m each and nine undos in a row leave no copy of the
// window's own to undo (3 kN/m on the beam). A command then cancelled after
// its undo copy (the concrete width asked for and not given) offers undo
// again, and undo gives back the beam on the screen.
TEST(Undo, TheCopyOfACancelledCommandIsOffered) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    for (int i = 0; i < 12; ++i) {
        h.answer({"1"});
        h.choose(f.trap);
    }
    for (int i = 0; i < 9; ++i) h.choose(f.ångra);
    ASSERT_FALSE(f.ångra.visible());
    ASSERT_DOUBLE_EQ(f.trapl(0).q1, 3);
    h.choose(f.btgE);
    ASSERT_TRUE(f.ångra.visible());
    h.forget();
    h.choose(f.ångra);
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_DOUBLE_EQ(f.trapl(0).q1, 3);
    EXPECT_EQ(f.antfack, 2);
}
