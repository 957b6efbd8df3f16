// The display options of the result screen: each sets its option and
// redraws nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/testhost.h"

namespace {

// Each test gets its own host; f is declared after host, so it binds to the form that host has
// already built.
class Visningsval : public ::testing::Test {
protected:
    TestHost host;
    Form1& f = *host.form;
};

// The answer to the prompt sets both options at once; a nonzero limit ticks the item.
TEST_F(Visningsval, DeflectionRatioLimitAndPermanentLoad) {
    struct Fall {
        const char* svar;
        double ylgrans;
        int permval;
        bool bock;
    };
    const Fall fall[] = {
        {"800 p", 800, -1, true}, {"0", 0, 0, false}, {"p", 0, 0, false}, {"400 P", 400, 0, true},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.svar);
        host.dialogs.inputs = {c.svar};
        // This is set before each click, so each case shows whether its answer clears it: only a
        // lowercase "p" keeps -1, and "400 P" and a lone "p" give 0.
        f.permval = -1;
        // Comparing window clears before and after the click proves that the option redraws
        // nothing.
        const int ritningar = host.window.clears;
        f.visayl_Click();
        ASSERT_FALSE(host.dialogs.prompts.empty());
        EXPECT_EQ(host.dialogs.prompts.back(), f.medd(393));
        EXPECT_EQ(f.ylgrans, c.ylgrans);
        EXPECT_EQ(f.permval, c.permval);
        EXPECT_EQ(f.visayl.checked(), c.bock);
        EXPECT_EQ(host.window.clears, ritningar);
    }
}

// A limit with more after its number ("300x" was 300, "1_000" 1) or a word
// is refused with its message, the option as it was.
TEST_F(Visningsval, ALimitThatIsNoNumberIsRefused) {
    // A valid answer comes first, so each refusal below must leave the limit 800, the
    // permanent-load choice and the tick unchanged.
    host.dialogs.inputs = {"800 p"};
    f.visayl_Click();
    for (const char* svar : {"300x", "1_000 p", "tio"}) {
        SCOPED_TRACE(svar);
        host.forget();
        host.dialogs.inputs = {svar};
        f.visayl_Click();
        // The expected word is the answer up to its first space: "1_000 p" gives "1_000", and a
        // one-word answer stays whole because a space is added before the search.
        const std::string typat = rt::Left(svar, rt::InStr(std::string(svar) + " ", " ") - 1);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Fel i in: \"" + typat + "\" är inget tal."});
        EXPECT_EQ(f.ylgrans, 800);
        EXPECT_EQ(f.permval, -1);
        EXPECT_TRUE(f.visayl.checked());
    }
}

TEST_F(Visningsval, ServiceReactionsToggleTheCaptionAndRefuseTimber) {
    host.forget();
    f.rbruk_Click();
    EXPECT_EQ(f.rbrukval, -1);
    EXPECT_EQ(f.rbruk.caption(), "Visa Th o Tv");
    f.rbruk_Click();
    EXPECT_EQ(f.rbrukval, 0);
    EXPECT_EQ(f.rbruk.caption(), "Visa R för bruksstadie");
    // With timber chosen, the toggle is refused with one message, and both value and caption stay
    // as they were.
    f.travald = -1;
    f.rbruk_Click();
    EXPECT_EQ(f.rbrukval, 0);
    EXPECT_EQ(f.rbruk.caption(), "Visa R för bruksstadie");
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, "Funkar ej med trä");
}

TEST_F(Visningsval, ShorteningAndStresses) {
    // Any nonzero value counts as on: the first click turns 5 to 0, and the second turns 0 to -1.
    f.forkvisa = 5;
    f.förk_Click();
    EXPECT_EQ(f.forkvisa, 0);
    f.förk_Click();
    EXPECT_EQ(f.forkvisa, -1);

    // Stresses after a limit-load run: the inserted hinges go.
    f.ledtal = 2;
    // Choosing stresses drops antled from 4 back to ledtal, 2.
    f.antled = 4;
    f.flytl.setChecked(true);
    f.stalval = -1;
    f.Option4_Click();
    EXPECT_EQ(f.sigmaval, -1);
    EXPECT_EQ(f.stalval, 0);
    EXPECT_EQ(f.antled, 2);
    EXPECT_FALSE(f.flytl.checked());
    EXPECT_FALSE(f.normalkr.visible());
    // Option3 turns stresses off and shows the normal-force item again, but stalval stays 0.
    f.Option3_Click();
    EXPECT_EQ(f.sigmaval, 0);
    EXPECT_EQ(f.stalval, 0);
    EXPECT_TRUE(f.normalkr.visible());
}

}  // namespace
