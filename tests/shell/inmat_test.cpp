#include <gtest/gtest.h>

#include "support/modell.h"
#include "support/testhost.h"

namespace {

struct Answer {
    int count;
    std::string prompt;
    std::string deflt;
};

Answer ask(TestHost& h, const std::string& answer, std::string prompt = "Ge värden", std::string deflt = "d") {
    h.dialogs.inputs.push_back(answer);
    int count = 99;
    h.form->inmat(h.form->inltext, count, prompt, deflt);
    return {count, prompt, deflt};
}

}  // namespace

TEST(Inmat, CutsTheAnswerIntoTokensAndNumbers) {
    struct Case {
        std::string answer;
        int count;
        std::vector<std::string> texts;
        std::vector<double> numbers;
        std::string prompt;
    } cases[] = {
        {"2,5", -1, {"2.5"}, {2.5}, "Ge värden"},
        {"  1   2,5 3 ", 1, {"1", "2.5", "3"}, {1, 2.5, 3}, "1"},
        {"1e3 &H10 -.5 x", 2, {"1e3", "&H10", "-.5", "x"}, {1000, 16, -0.5, 0}, "1e3"},
        {"1\t2", -1, {"1\t2"}, {12}, "Ge värden"},
        {"M+2 3m", 0, {"M+2", "3m"}, {0, 3}, "M+2"},
    };
    for (const Case& c : cases) {
        TestHost h;
        Answer a = ask(h, c.answer);
        EXPECT_EQ(a.count, c.count) << c.answer;
        EXPECT_EQ(a.prompt, c.prompt) << c.answer;
        EXPECT_EQ(a.deflt, c.answer) << c.answer;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(h.form->inltext(i), c.texts[i]) << c.answer << " " << i;
            EXPECT_EQ(h.form->inltal(i), c.numbers[i]) << c.answer << " " << i;
        }
    }
}

TEST(Inmat, CancelOrEmptyAnswerChangesNothingButTheReset) {
    TestHost h;
    ask(h, "7 8");
    Answer a = ask(h, "");
    EXPECT_EQ(a.count, 20);
    EXPECT_EQ(a.prompt, "Ge värden");
    EXPECT_EQ(a.deflt, "d");
    EXPECT_EQ(h.form->inltext(0), "");
    EXPECT_EQ(h.form->inltal(1), 0);
    // Blanks alone are an empty answer.
    ask(h, "7 8");
    a = ask(h, "   ");
    EXPECT_EQ(a.count, 20);
    EXPECT_EQ(a.deflt, "d");
    EXPECT_EQ(h.form->inltext(0), "");
    EXPECT_EQ(h.form->inltal(0), 0);
    EXPECT_FALSE(h.form->svarVagrat);
}

TEST(Inmat, TheWidthPromptKeepsItsText) {
    TestHost h;
    std::string prompt = h.form->medd(220);
    std::string deflt;
    h.dialogs.inputs.push_back("1 2,5 3");
    int count = 0;
    h.form->inmat(h.form->inltext, count, prompt, deflt);
    EXPECT_EQ(prompt, "Bredd");
    EXPECT_EQ(h.form->medd(220), "Bredd");
}

TEST(Inmat, EndOfBeamLetterIsTheEndMeasuredFromTheFirstSupport) {
    TestHost h;
    h.form->slutx = 12;
    h.form->vkonsl = 2;
    ask(h, "ä Ä äa e");
    EXPECT_EQ(h.form->inltal(0), 10);
    EXPECT_EQ(h.form->inltext(0), " 10");
    EXPECT_EQ(h.form->inltext(1), " 10");
    EXPECT_EQ(h.form->inltext(2), "äa");
    EXPECT_EQ(h.form->inltal(2), 0);
    EXPECT_EQ(h.form->inltext(3), "e");
}

TEST(Inmat, LaterEntriesKeepWhatALongerAnswerLeft) {
    TestHost h;
    std::string many;
    for (int i = 1; i <= 25; ++i) many += std::to_string(i) + " ";
    ask(h, many);
    Answer a = ask(h, "5");
    EXPECT_EQ(a.count, -1);
    EXPECT_EQ(h.form->inltext(0), "5");
    EXPECT_EQ(h.form->inltext(19), "");
    EXPECT_EQ(h.form->inltext(20), "21");
    EXPECT_EQ(h.form->inltext(24), "25");
}

TEST(Inmat, UnreadableOrTooLongAnswerIsRefused) {
    {
        TestHost h;
        Answer a = ask(h, "1 1e999 3");
        EXPECT_EQ(h.dialogs.messages.back().text, "Fel i in: \"1e999\" är ett för stort tal (högst 1e15).");
        // As if cancelled, holding nothing of what was read before the
        // token refused: no command goes on with part of it.
        EXPECT_EQ(a.count, 20);
        EXPECT_TRUE(h.form->svarVagrat);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(h.form->inltext(i), "") << i;
            EXPECT_EQ(h.form->inltal(i), 0) << i;
        }
        ask(h, "1 2");
        EXPECT_FALSE(h.form->svarVagrat);
    }
    {
        TestHost h;
        std::string tokens26, tokens27;
        for (int i = 1; i <= 26; ++i) tokens26 += std::to_string(i) + " ";
        tokens27 = tokens26 + "27";
        Answer a = ask(h, tokens26);
        EXPECT_EQ(a.count, 24);
        EXPECT_EQ(h.form->inltext(25), "26");
        size_t shown = h.dialogs.messages.size();
        a = ask(h, tokens27);
        ASSERT_EQ(h.dialogs.messages.size(), shown + 1);
        EXPECT_EQ(h.dialogs.messages.back().text, "Fel i in: fler än 26 värden.");
        EXPECT_EQ(a.count, 20);
        EXPECT_EQ(h.form->inltext(0), "");
        EXPECT_EQ(h.form->inltext(25), "");
        // The English program says it in English.
        h.form->engelska = -1;
        ask(h, "1 1e999 3");
        EXPECT_EQ(h.dialogs.messages.back().text, "Error in input: \"1e999\" is too large a number (at most 1e15).");
    }
}

TEST(Inmat, SectionInputModesOfferAndKeepTheirOwnTexts) {
    TestHost h;
    Form1& f = *h.form;
    f.dimlage2 = -1;
    f.dimtext5 = "300";
    std::string prompt = f.medd(366), deflt = "x";
    h.dialogs.inputs.push_back("250");
    int count = 0;
    f.inmat(f.inltext, count, prompt, deflt);
    EXPECT_EQ(h.dialogs.defaults.back(), "300");
    EXPECT_EQ(f.dimtext4, "250");
    EXPECT_EQ(f.dimtext3, "300");

    f.dimlage2 = 0;
    f.dimlage1 = -1;
    f.travald = -1;
    f.dimtext1 = "offered by mode 1";
    prompt = "b";
    deflt = "own";
    h.dialogs.inputs.push_back("90");
    f.inmat(f.inltext, count, prompt, deflt);
    EXPECT_EQ(h.dialogs.defaults.back(), "own");
    EXPECT_EQ(f.dimtext2, "90");
}

namespace {

// An answer to a command's prompt on a beam of two 5 m spans.
struct Svarsfall {
    const char* meny;
    const char* svar;
    const char* meddelande;  // empty: accepted
};

// A refused answer gives its one message and leaves the beam as it was; an
// accepted one changes it without a message.
void provaSvar(const Svarsfall& c) {
    SCOPED_TRACE(std::string(c.meny) + " " + c.svar);
    TestHost h;
    runHintsSeen(*h.form);
    h.typeLine("5 5");
    const Snapshot fore(*h.form);
    h.forget();
    h.answer({c.svar});
    h.choose(c.meny);
    if (*c.meddelande != 0) {
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{c.meddelande});
        EXPECT_TRUE(sameModel(fore, *h.form));
    } else {
        EXPECT_TRUE(h.messageTexts().empty());
        EXPECT_FALSE(sameModel(fore, *h.form));
    }
}

}  // namespace

// A value followed by letters is refused by the commands that read it, with
// "Fel i in" naming the token, and the beam stays as it was; position
// expressions and ranges that begin with a number still go through.
TEST(Inmat, ANumberWithLettersAfterItIsRefused) {
    const Svarsfall fall[] = {
        {"plast", "10 3x", "Fel i in: \"3x\" är inget tal."},
        {"plast", "10x 3", "Fel i in: \"10x\" är inget tal."},
        {"trap", "10 2m", "Fel i in: \"2m\" är inget tal."},
        {"emodul", "1e4x", "Fel i in: \"1e4x\" är inget tal."},
        {"sprin", "1 x", "Fel i in: \"x\" är inget tal."},
        {"sprin", "1 1mm", "Fel i in: \"1mm\" är inget tal."},
        {"stdfrsk", "1 y", "Fel i in: \"y\" är inget tal."},
        {"plast", "1d2 3", "Fel i in: \"1d2\" är inget tal."},  // no exponent D: it was 100
        {"emodul", "1D4", "Fel i in: \"1D4\" är inget tal."},
        {"plast", "10 1+2", ""},
        {"plast", "10 1e0", ""},
        {"emodul", "1e4", ""},
        {"sprin", "1 1", ""},
    };
    for (const Svarsfall& c : fall) provaSvar(c);
}

// A load value is its number alone: "+", "-" or "_" and more after it make
// no position of a value, and the value is refused with the message of the
// value prompts, the beam as it was; read by its numeric prefix "10-5" gave
// 10 kN/m and "20+5" 20 kN. A position is a position expression read
// whole: "1+x" and a word are refused alike (a word stood for the first
// support), and an expression naming a support the beam does not have
// (supports 0, 1 and 2 at 0, 5 and 10 m) is refused with that reason, where
// "3+1e308" placed the load at 3 m. Expressions and ranges that the
// positions take still go through.
TEST(Inmat, AValueOrPositionThatIsNotReadWholeIsRefused) {
    const Svarsfall fall[] = {
        {"trap", "10-5", "Fel i in: \"10-5\" är inget tal."},
        {"trap", "10+5", "Fel i in: \"10+5\" är inget tal."},
        {"trap", "10_", "Fel i in: \"10_\" är inget tal."},
        {"trap", "10 12-5 2 8", "Fel i in: \"12-5\" är inget tal."},
        {"trap", "10 2 4-1x", "Fel i in: \"4-1x\" är inget tal."},
        {"trap", "10 x 4", "Fel i in: \"x\" är inget tal."},
        {"trap", "10 9+1 4", "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
        {"plast", "20+5 3", "Fel i in: \"20+5\" är inget tal."},
        {"plast", "20 3+1e308", "Läget 3+1e308 anger ett stöd som balken inte har. Inget ändrades."},
        {"plast", "20 2+1e308", "Läget 2+1e308 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        {"plast", "20 1+x", "Fel i in: \"1+x\" är inget tal."},
        {"plast", "20 1+2-1", "Fel i in: \"1+2-1\" är inget tal."},
        {"plast", "20 3 x", "Fel i in: \"x\" är inget tal."},  // nothing of the line is stored
        {"plast", "20 3 Lx", "Fel i in: \"Lx\" är inget tal."},
        {"plast", "20 1_9 2+1", "Fel i in: \"2+1\" är inget tal."},
        {"plast", "20 9+1_4 1", "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
        {"pmom", "10-5 3", "Fel i in: \"10-5\" är inget tal."},
        {"pmom", "10 9+1", "Läget 9+1 anger ett stöd som balken inte har. Inget ändrades."},
        {"sprin", "1 10-5", "Fel i in: \"10-5\" är inget tal."},
        {"sprin", "1-2x 10", "Fel i in: \"1-2x\" är inget tal."},
        {"trap", "10 1-2 1+2", ""},
        {"trap", "10 M-1 M+1", ""},
        {"trap", "-1e1 2 e", ""},
        {"plast", "20 1+2 M", ""},
        {"plast", "20 1_9 2", ""},
        {"plast", "-20 3", ""},
        {"pmom", "10 e", ""},
        {"sprin", "1-2 10", ""},
    };
    for (const Svarsfall& c : fall) provaSvar(c);
}

// Blanks alone are an empty answer, which these prompts take as "Avbryt":
// the stiffness prompt stored EI = 0 (every deflection 0) and the hinge
// prompt a hinge at 0 m.
TEST(Inmat, BlanksAloneAreAnEmptyAnswer) {
    for (const char* meny : {"emodul", "leds", "plast", "trap"}) {
        SCOPED_TRACE(meny);
        TestHost h;
        runHintsSeen(*h.form);
        h.typeLine("5 5");
        const Snapshot fore(*h.form);
        h.forget();
        h.answer({"   "});
        h.choose(meny);
        EXPECT_TRUE(h.messageTexts().empty());
        EXPECT_TRUE(sameModel(fore, *h.form));
    }
}

// A refused answer (a number above the largest input) stores nothing, not
// even the values read before the token refused, also at a prompt whose
// empty answer means something.
TEST(Inmat, ARefusedAnswerStoresNothing) {
    const std::string stort = "Fel i in: \"1e309\" är ett för stort tal (högst 1e15).";
    {
        // The deflection-ratio limit.
        TestHost h;
        Form1& f = *h.form;
        h.answer({"300"});
        f.visayl_Click();
        ASSERT_EQ(f.ylgrans, 300);
        h.forget();
        h.answer({"250 1e309"});
        f.visayl_Click();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{stort});
        EXPECT_EQ(f.ylgrans, 300);
        EXPECT_TRUE(f.visayl.checked());
    }
    {
        // The concrete panel's own concrete.
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({5, 5});
        f.btgbjalke = -1;
        f.btgmater_Click();
        const double fcd = f.btgfcd, ftd = f.btgftd, eck = f.btgeck;
        h.forget();
        h.answer({"16 1 30000 1e309"});
        h.typeText(f.Combo1, "egen");
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{stort});
        EXPECT_EQ(f.btgfcd, fcd);
        EXPECT_EQ(f.btgftd, ftd);
        EXPECT_EQ(f.btgeck, eck);
    }
    {
        // Stainless steel's modulus, whose empty answer is aluminium.
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({5, 5});
        h.forget();
        h.answer({"2e8 1e309"});
        f.alum_Click();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{stort});
        EXPECT_EQ(f.rostfritt, 0);
        EXPECT_FALSE(f.alum.checked());
        h.answer({"1e309"});
        f.alum_Click();
        EXPECT_EQ(f.rostfritt, 0);
    }
    {
        // The varying concrete beam's positions, after its widths and
        // heights.
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({5, 5});
        const Snapshot fore(f);
        h.forget();
        h.answer({"300 400", "500 600", "1 1e309"});
        f.btgbreddvar_Click();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{stort});
        EXPECT_EQ(f.antstyv, 0);
        EXPECT_TRUE(sameModel(fore, f));
    }
}
