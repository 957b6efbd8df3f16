// Undo gives back only a beam this window had: a copy changed since it was
// written, or refused by the reader, leaves the model as it was; two programs
// on one drive keep their copies apart, also when a history folder is removed
// while they run; and the next session takes over the copies of the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/projekt.h"
#include "support/fullskiva.h"
#include "support/stalbalk.h"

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

// The rows of text on the window that show something.
std::vector<std::string> synligaRader(const TestHost& h) {
    std::vector<std::string> rader = h.windowRows();
    rader.erase(std::remove(rader.begin(), rader.end(), ""), rader.end());
    return rader;
}

}  // namespace

// The newest undo copy cut after its fifth line. While the window runs, the
// copy is no longer the one it wrote: undo says there is no copy ("Filen
// finns inte"). Cut after its program ended and taken over by the next start,
// it is read and refused with the reader's message. Either way the beam, its
// loads and the picture stay as they were, and the copy is dropped, so the
// next undo gives back the one before it: 5 and 5 m without loads.
TEST(Undo, ACopyChangedOrDamagedLeavesTheModel) {
    for (const bool overtagen : {false, true}) {
        SCOPED_TRACE(overtagen ? "taken over" : "changed");
        TestHost a;
        balkMedLaster(a, "5 5", {"10 2", "20 4"});
        const Rader kopia = a.readFile(kSenaste + "ånger.vtb");
        if (overtagen) a.form.reset();
        a.writeFile(kSenaste + "ånger.vtb", Rader(kopia.begin(), kopia.begin() + 5));
        const auto b = overtagen ? std::make_unique<TestHost>(a.drive) : nullptr;
        TestHost& h = b ? *b : a;
        Form1& f = *h.form;
        const Laster laster = punktlaster(f);
        const int fack = f.antfack;
        const std::vector<std::string> bild = synligaRader(h);
        h.forget();
        h.choose(f.ångra);
        ASSERT_EQ(h.messageTexts().size(), 1u);
        if (overtagen) EXPECT_NE(h.messageTexts()[0].find("är skadad och lästes inte (rad 6)"), std::string::npos);
        else EXPECT_EQ(h.messageTexts()[0], f.medd(164));
        EXPECT_EQ(f.antfack, fack);
        EXPECT_EQ(punktlaster(f), laster);
        EXPECT_EQ(synligaRader(h), bild);
        ASSERT_TRUE(f.ångra.visible());
        h.choose(f.ångra);
        EXPECT_EQ(punktlaster(f), (Laster{}));
        EXPECT_EQ(f.antfack, 2);
    }
}

// Every command that changes the beam writes its undo copy first: on two
// spans of 6 m under 10 kN/m with an IPE 300, the command, then undo gives
// that beam back whole, its load and section with it (the mirror of one
// section over the whole beam changes nothing, and is undone as a command);
// the command before it (the section) stays.
TEST(Undo, EveryChangeOfTheBeamCanBeUndone) {
    struct Fall {
        const char* namn;
        std::function<void(TestHost&)> kommando;
    };
    const Fall fall[] = {
        {"span list typed again", [](TestHost& h) { h.typeLine("8 8"); }},
        {"stiff support width", [](TestHost& h) {
             h.answer({"1 200"});
             h.choose(h.form->uppstyv);
         }},
        {"springy support width", [](TestHost& h) {
             h.answer({"1 200"});
             h.choose(h.form->uppfjä);
         }},
        {"left half's sections mirrored", [](TestHost& h) { h.choose(h.form->symm); }},
        // The options that change what the calculation gives.
        {"limit-load theory", [](TestHost& h) { h.choose(h.form->flytl); }},
        {"second-order theory", [](TestHost& h) { h.choose(h.form->euler); }},
        {"no self weight", [](TestHost& h) { h.choose(h.form->egent0); }},
        {"negative self weight", [](TestHost& h) { h.choose(h.form->egeneg); }},
        {"free loads moving span by span", [](TestHost& h) { h.choose(h.form->gridrörlig); }},
        {"aluminium", [](TestHost& h) {
             h.answer({""});
             h.choose(h.form->alum);
         }},
        {"timber", [](TestHost& h) { h.choose(h.form->träkval); }},
        {"prestressed slab element", [](TestHost& h) {
             h.answer({"1"});
             h.choose(h.form->tbalk);
         }},
        {"free text", [](TestHost& h) {
             h.choose(h.form->s8);
             h.clickDrawing(100, 250);
             h.typeLine("Hej");
         }},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({6, 6});
        h.answer({"10"});
        h.choose(f.trap);
        stalbalk::profil(h, f.ipe, "300");
        const Rader fore = f.projektrader();
        c.kommando(h);
        h.choose(f.ångra);
        EXPECT_EQ(f.projektrader(), fore);
        EXPECT_EQ(f.trapl(0).q1, 10);
    }
}

// Window A calculates; its history folder is removed while it runs; a
// second program starts, takes the folder made anew and calculates its own
// beam. A's empty Enter and its double-click on the input line find no run
// copy of their own: "Filen finns inte", and A's beam stays (5 and 5 m, 10 kN
// at 2 m), however often.
TEST(Undo, TheRecallOfARunCopyNeverReadsAnotherProgramsBeam) {
    TestHost a;
    balkMedLaster(a, "5 5", {"10 2"});
    a.choose(a.form->run);
    std::filesystem::remove_all(a.host(a.form->historikMapp));
    TestHost b(a.drive);
    balkMedLaster(b, "8", {"20 1"});
    b.choose(b.form->run);
    ASSERT_EQ(b.form->historikMapp, kSenaste);
    ASSERT_TRUE(b.files.exists(kSenaste + "sst.vtb"));
    for (int gang = 0; gang < 2; ++gang) {
        for (const bool dubbel : {false, true}) {
            SCOPED_TRACE(dubbel ? "double-click" : "empty Enter");
            a.forget();
            if (dubbel) a.form->Text3.userDblClick();
            else a.typeLine("");
            EXPECT_EQ(a.messageTexts(), std::vector<std::string>{a.form->medd(164)});
            EXPECT_EQ(a.form->antfack, 2);
            EXPECT_EQ(punktlaster(*a.form), (Laster{{10, 2}}));
        }
    }
}

// Window A calculates 5 and 5 m with 10 kN at 2 m (its run copy) and adds
// 20 kN at 4 m (its undo copy holds the beam before that). A second program
// on the drive keeps a beam of three spans of 4 m in its copies. The moment
// A has opened its copy to see whether it is its own, another program
// replaces the copy with that program's copy of the name, or removes A's
// history folder. Undo, the empty Enter, the typed name "sst" and the
// double-click on the input line all read the bytes A opened and knew as its
// own: 5 and 5 m with 10 kN at 2 m, with no message. (The double-click
// calculates what it read, never the beam it would have replaced.)
TEST(Undo, ACopyIsCheckedAndReadFromOneRead) {
    struct Atkomst {
        const char* namn;
        const char* kopia;
        std::function<void(TestHost&)> gor;
    };
    const Atkomst atkomster[] = {
        {"undo", "ånger", [](TestHost& h) { h.choose(h.form->ångra); }},
        {"empty Enter", "sst", [](TestHost& h) { h.typeLine(""); }},
        {"sst typed", "sst", [](TestHost& h) { h.typeLine("sst"); }},
        {"double-click", "sst", [](TestHost& h) { h.form->Text3.userDblClick(); }},
    };
    for (const bool ersatt : {true, false}) {
        for (const Atkomst& a : atkomster) {
            SCOPED_TRACE(std::string(a.namn) + (ersatt ? ", replaced" : ", folder removed"));
            TestHost h;
            balkMedLaster(h, "5 5", {"10 2"});
            h.choose(h.form->run);
            h.answer({"20 4"});
            h.choose(h.form->plast);
            TestHost annan(h.drive);
            balkMedLaster(annan, "4 4 4", {"30 1"});
            annan.choose(annan.form->run);
            const std::string kopia = h.form->historikfil(a.kopia, 0);
            const std::filesystem::path egen = h.host(kopia);
            const std::filesystem::path dess = annan.host(annan.form->historikfil(a.kopia, 0));
            ASSERT_NE(egen.parent_path(), dess.parent_path());
            h.afterOpening(kopia, [&] {
                if (ersatt) {
                    std::filesystem::copy_file(dess, egen.parent_path() / "ny.tmp");
                    std::filesystem::rename(egen.parent_path() / "ny.tmp", egen);
                } else {
                    std::filesystem::remove_all(egen.parent_path());
                }
            });
            h.forget();
            a.gor(h);
            EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
            EXPECT_EQ(h.form->antfack, 2);
            EXPECT_EQ(punktlaster(*h.form), (Laster{{10, 2}}));
        }
    }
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

// When the first program ends, the next one takes the history folder over
// with its copies; but once a copy of its own cannot be written (a full disk)
// its undo gives nothing back, rather than pass over the beam it could not
// keep to an older one.
TEST(Undo, AWindowWhoseCopyCannotBeWrittenUndoesNothing) {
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

// A session types a beam and two loads and ends, by "Avsluta" or by the
// help window's switch to English: nothing is asked. The next start takes
// the history folder over with the copies, and its undo gives the beams of
// the last session back, the newest first: the beam left on the screen (5
// and 5 m with 10 kN at 2 m and 20 kN at 4 m), then 10 kN at 2 m alone, then
// the bare spans. A program started while that one runs gets none of them.
TEST(Undo, TheNextSessionUndoesTheBeamsOfTheLastOne) {
    const std::vector<std::pair<const char*, std::function<void(TestHost&)>>> slut = {
        {"Avsluta", [](TestHost& h) { h.choose(h.form->slut); }},
        {"English", [](TestHost& h) {
             h.form->jälp.userClick();
             h.form->form3->Option2.userClick();
         }},
    };
    for (const auto& [satt, avsluta] : slut) {
        SCOPED_TRACE(satt);
        TestHost a;
        balkMedLaster(a, "5 5", {"10 2", "20 4"});
        a.forget();
        EXPECT_THROW(avsluta(a), rt::ProgramEnd);
        EXPECT_TRUE(a.promptTexts().empty());
        a.form.reset();
        TestHost b(a.drive);
        TestHost c(a.drive);
        Form1& f = *b.form;
        EXPECT_EQ(f.historikMapp, kSenaste);
        for (const Laster& laster : {Laster{{10, 2}, {20, 4}}, Laster{{10, 2}}, Laster{}}) {
            ASSERT_TRUE(f.ångra.visible());
            b.choose(f.ångra);
            EXPECT_EQ(f.antfack, 2);
            EXPECT_EQ(punktlaster(f), laster);
        }
        EXPECT_FALSE(c.form->ångra.visible());
        c.forget();
        c.form->ångra_Click();
        EXPECT_EQ(c.messageTexts(), std::vector<std::string>{c.form->medd(164)});
    }
}

// A window that has not edited ends without a copy: the next session's undo
// gives the last edited session's beam, not an untouched start.
TEST(Undo, AnUntouchedSessionLeavesNoCopy) {
    TestHost a;
    balkMedLaster(a, "5 5", {"10 2"});
    EXPECT_THROW(a.choose(a.form->slut), rt::ProgramEnd);
    a.form.reset();
    {
        TestHost b(a.drive);
        EXPECT_THROW(b.choose(b.form->slut), rt::ProgramEnd);
    }
    TestHost c(a.drive);
    c.choose(c.form->ångra);
    EXPECT_EQ(punktlaster(*c.form), (Laster{{10, 2}}));
}

// The history folder of a running window removed (by the user, or a clean-up)
// and a program started after that, which makes "senaste" anew: the first
// window keeps to a folder of its own, and in each of twenty rounds the undo
// of each window gives back its own beam: 5 and 5 m with the 10 kN loads of
// the rounds before in the first, 8 m with 20 kN at 1 m in the other. The
// same on a file system that cannot lock, where a marker file holds a folder.
TEST(Undo, AHistoryFolderRemovedWhileTheProgramRunsIsNeverShared) {
    for (const bool laser : {true, false}) {
        SCOPED_TRACE(laser ? "locks" : "cannot lock");
        const auto starta = [laser](TestHost& h) {
            if (!laser)
                h.files.disk.flock = [](int, int) {
                    errno = ENOLCK;
                    return -1;
                };
            h.start();
        };
        TestHost a(false);
        starta(a);
        balkMedLaster(a, "5 5", {});
        Laster laster;
        for (int runda = 1; runda <= 20; ++runda) {
            SCOPED_TRACE(runda);
            std::filesystem::remove_all(a.host(a.form->historikMapp));
            TestHost b(a.drive, false);
            starta(b);
            balkMedLaster(b, "8", {"20 1"});
            // At x = 0.25, 0.5, ... m: numbers a double holds exactly.
            const double x = runda / 4.0;
            const std::string last = "10 " + std::to_string(x);
            a.answer({last});
            a.choose(a.form->plast);
            b.answer({"20 2"});
            b.choose(b.form->plast);
            EXPECT_NE(a.form->historikMapp, b.form->historikMapp);
            a.choose(a.form->ångra);
            EXPECT_EQ(a.form->antfack, 2);
            EXPECT_EQ(punktlaster(*a.form), laster);
            b.choose(b.form->ångra);
            EXPECT_EQ(b.form->antfack, 1);
            EXPECT_EQ(punktlaster(*b.form), (Laster{{20, 1}}));
            a.answer({last});
            a.choose(a.form->plast);
            laster.emplace_back(10, x);
        }
    }
}

// Undo on the start screen of the next session gives the last beam back
// and leaves the start screen: its "English" button goes, as it goes when a
// beam is typed, so that it neither covers the beam nor switches the
// language.
TEST(Undo, UndoOnTheStartScreenTakesTheLanguageButtonAway) {
    TestHost a;
    balkMedLaster(a, "5 5", {"10 2"});
    EXPECT_THROW(a.choose(a.form->slut), rt::ProgramEnd);
    a.form.reset();
    TestHost b(a.drive);
    Form1& f = *b.form;
    ASSERT_TRUE(f.Command4.visible());
    ASSERT_EQ(f.Command4.caption(), "English");
    f.ångra_Click();
    EXPECT_EQ(f.antfack, 2);
    EXPECT_FALSE(f.Command4.visible());
    EXPECT_EQ(f.Command4.caption(), f.medd(132));
}
