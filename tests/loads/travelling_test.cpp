#include <gtest/gtest.h>

#include <algorithm>

#include "support/akande.h"
#include "support/projekt.h"
#include "support/testhost.h"

namespace {

// The travelling-load panel opened by its menu command.
struct TravellingPanel : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    TravellingPanel() {
        h.forget();
        f.åklast.userClick();
    }
    // Types into an emptied field key by key.
    void type(ui::TextBox& t, const std::string& text) {
        t.setText("");
        for (char c : text) t.userKey(static_cast<unsigned char>(c));
    }
    // Types the fields Text10, Text8, Text9, Text13, Text14, Text15, Text16,
    // Text17, Text11, Text12 in this order.
    void fill(const std::vector<std::string>& texts) {
        ui::TextBox* boxes[] = {&f.Text10, &f.Text8, &f.Text9, &f.Text13, &f.Text14,
                                &f.Text15, &f.Text16, &f.Text17, &f.Text11, &f.Text12};
        for (size_t i = 0; i < texts.size(); ++i) type(*boxes[i], texts[i]);
    }
    std::vector<std::string> shown() const {
        return {f.Text10.text(), f.Text8.text(), f.Text9.text(), f.Text13.text(), f.Text14.text(),
                f.Text15.text(), f.Text16.text(), f.Text17.text(), f.Text11.text(), f.Text12.text()};
    }
};

}  // namespace

TEST_F(TravellingPanel, OpeningShowsGroupOneAndSwitchesTheModeOn) {
    EXPECT_EQ(f.akande, -1);
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.run.visible());
    EXPECT_FALSE(f.runn.visible());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
    EXPECT_EQ(f.Command6.caption(), "Avbryt");
    // The start values of group 1; empty distances.
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "", "", "1.3", " 10", " 1", " 0", " 0", "", ""}));
    EXPECT_EQ(f.pkmod, 0);
    for (ui::Grid* g : {&f.Grid1, &f.Grid2, &f.Grid5}) EXPECT_FALSE(g->visible());
    // Opening it sets nothing of group 2.
    EXPECT_EQ(f.akdyn2, 100);
    EXPECT_EQ(f.akvanster2, 0);
}

TEST_F(TravellingPanel, CancelLeavesTheModeAndStoresNothing) {
    f.Text10.setText("2");  // set, not typed: the button still cancels
    f.Command6.userClick();
    EXPECT_EQ(f.akande, 0);
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_TRUE(f.run.visible());
    EXPECT_FALSE(f.runn.visible());
    EXPECT_EQ(f.akvanster1, 0);
    EXPECT_EQ(f.akgamma1, 0);
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(TravellingPanel, GroupOneIsStoredAndSharesItsCoefficients) {
    fill({"2", "3", ",5", "1,5", "12", "1.1", "0.8", "25", "-1", ""});
    EXPECT_EQ(f.Command6.caption(), "OK");
    EXPECT_EQ(f.Text9.text(), ".5");
    f.Command6.userClick();
    const double group1[] = {f.akvanster1, f.akhoger1, f.aksteg1, f.akgamma1, f.akdyn1, f.aksida1, f.akmin1};
    const double typed[] = {2, 3, .5, 1.5, 12, 1.1, .8};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(group1[i], typed[i]) << i;
    EXPECT_EQ(f.akmomy, .5);
    EXPECT_EQ(f.akgamma2, 1.5);
    EXPECT_EQ(f.aksida2, 1.1);
    EXPECT_EQ(f.akmin2, .8);
    EXPECT_EQ(f.akdyn2, 100);  // per group
    EXPECT_EQ(f.akfri21, -1);
    EXPECT_EQ(f.akfri12, 0);
    EXPECT_EQ(f.akande, -1);
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_TRUE(f.run.visible());
    EXPECT_TRUE(f.runn.visible());
    EXPECT_TRUE(h.dialogs.messages.empty());
    // Opened again, the panel shows what was stored and confirms.
    f.åklast.userClick();
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2", " 3", " .5", " 1.5", " 12", " 1.1", " .8", " 25", "-1", ""}));
    EXPECT_EQ(f.Command6.caption(), "OK");
}

TEST_F(TravellingPanel, GroupTwoIsStoredEvenWhileGroupOneCannotTravel) {
    f.Option2.userClick();
    fill({"1", "4", "0,5", "1.2", "30", "0.9", "0.1", "10", "2", "3"});
    f.Command6.userClick();
    const double group2[] = {f.akvanster2, f.akhoger2, f.aksteg2, f.akgamma2, f.akdyn2, f.aksida2, f.akmin2};
    const double typed[] = {1, 4, .5, 1.2, 30, .9, .1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(group2[i], typed[i]) << i;
    EXPECT_EQ(f.akgamma1, 1.2);
    EXPECT_EQ(f.aksida1, .9);
    EXPECT_EQ(f.akmin1, .1);
    EXPECT_EQ(f.akdyn1, 10);  // its start value, stored when group 2 was chosen
    EXPECT_EQ(f.akmomy, .2);
    EXPECT_EQ(f.akfri21, 2);
    EXPECT_EQ(f.akfri12, 3);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Glöm inte att ange sträcka som lastgrupp 1 skall åka");
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_TRUE(f.runn.visible());
    EXPECT_FALSE(f.run.visible());
}

TEST_F(TravellingPanel, SwitchingGroupsStoresTheGroupLeft) {
    fill({"2", "3", ".5", "1.4", "12", "1.1", "0"});
    // Group 2 was never given: it shows group 1's coefficients and addition.
    f.Option2.userClick();
    EXPECT_EQ(f.akvanster1, 2);
    EXPECT_EQ(f.akgamma1, 1.4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "", "", " 1.4", " 12", " 1.1", " 0", " 0", "", " 0"}));
    fill({"1", "1", ".25", "", "20"});
    // Back to group 1: group 2's fields are kept, group 1's shown again.
    f.Option1.userClick();
    EXPECT_EQ(f.akvanster2, 1);
    EXPECT_EQ(f.aksteg2, .25);
    EXPECT_EQ(f.akgamma2, 0);
    EXPECT_EQ(f.akdyn2, 20);
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2", " 3", " .5", " 1.4", " 12", " 1.1", " 0", " 0", "", ""}));
    // A click on the group shown stores nothing into the other group.
    type(f.Text10, "7");
    f.Option1.userClick();
    EXPECT_EQ(f.akvanster2, 1);
    EXPECT_EQ(f.Text10.text(), "7");
    f.Option2.userClick();
    EXPECT_EQ(f.akvanster1, 7);
    // Group 2's own values, the emptied main-load coefficient too.
    EXPECT_EQ(f.Text13.text(), " 0");
    EXPECT_EQ(f.Text14.text(), " 20");
}

// Group 2 never shown keeps its mark through a project file: read back, it
// shows group 1's values. So does a file without the mark (an older one):
// its group 2 holds the start values 100 and 0 and the coefficients that
// "Klart" copied from group 1. Shown once, the group's values are its own,
// also 100 and 0 typed, and the file says so.
TEST_F(TravellingPanel, GroupTwoNeverGivenIsAMarkOfItsOwnKeptInTheFile) {
    fill({"", "6", ".5", "1.4", "30", "1.1", "0"});
    f.Command6.userClick();
    const std::vector<std::string> rader = f.projektrader();
    const auto tagg = std::find(rader.begin(), rader.end(), "åk2ej");
    ASSERT_NE(tagg, rader.end());
    std::vector<std::string> aldre = rader;
    aldre.erase(aldre.begin() + (tagg - rader.begin()));
    struct Fall {
        const char* namn;
        const std::vector<std::string>& fil;
        std::vector<std::string> grupp2;  // Text13 .. Text16 on group 2
        double akdyn2;                    // as read: 100 not given, or group 1's in its place
    };
    for (const Fall& c : {Fall{"marked", rader, {" 1.4", " 30", " 1.1", " 0"}, 100},
                          Fall{"older file", aldre, {" 1.4", " 30", " 1.1", " 0"}, 30}}) {
        SCOPED_TRACE(c.namn);
        TestHost l;
        l.writeFile("c:\\projekt\\ak.vtb", c.fil);
        ASSERT_TRUE(l.form->lasprojektfil("c:\\projekt\\ak.vtb"));
        Form1& g = *l.form;
        EXPECT_EQ(g.akdyn2, c.akdyn2);
        g.åklast.userClick();
        g.Option2.userClick();
        EXPECT_EQ((std::vector<std::string>{g.Text13.text(), g.Text14.text(), g.Text15.text(), g.Text16.text()}),
                  c.grupp2);
        // Shown once, the group keeps what it shows; 100 and 0 typed stay.
        for (auto [t, v] : {std::pair{&g.Text14, "100"}, std::pair{&g.Text13, "0"}}) {
            t->setText("");
            for (char ch : std::string(v)) t->userKey(static_cast<unsigned char>(ch));
        }
        g.Option1.userClick();
        g.Option2.userClick();
        EXPECT_EQ(g.Text14.text(), " 100");
        EXPECT_EQ(g.Text13.text(), " 0");
        const std::vector<std::string> igen = g.projektrader();
        EXPECT_EQ(std::find(igen.begin(), igen.end(), "åk2ej"), igen.end());
        EXPECT_NE(std::find(igen.begin(), igen.end(), "åk2"), igen.end());
    }
}

TEST_F(TravellingPanel, KeysOfTheFields) {
    struct Case {
        ui::TextBox* field;
        const char* typed;
        const char* text;
        bool confirms;
    } cases[] = {
        {&f.Text8, "1,5", "1.5", true},  {&f.Text9, "1,5", "1.5", true},   {&f.Text13, "1,5", "1.5", true},
        {&f.Text14, "1,5", "1.5", true}, {&f.Text15, "1,5", "1.5", true},  {&f.Text16, "1,5", "1.5", true},
        {&f.Text11, "1,5", "1.5", false}, {&f.Text12, "1,5", "1.5", false}, {&f.Text17, "1,5", "1.5", false},
        {&f.Text10, "1,5", "1.5", true},
    };
    for (const Case& c : cases) {
        f.Command6.setCaption("Avbryt");
        type(*c.field, c.typed);
        EXPECT_EQ(c.field->text(), c.text) << c.field->name();
        EXPECT_EQ(f.Command6.caption(), c.confirms ? "OK" : "Avbryt") << c.field->name();
    }
    EXPECT_TRUE(h.dialogs.messages.empty());
    type(f.Text10, "-2");
    EXPECT_EQ(f.Text10.text(), " 2");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Positive values!");
}

TEST_F(TravellingPanel, TheModelResetClearsGroupTwosDistancesAndStep) {
    f.Option2.userClick();
    fill({"1", "4", ".5", "1.2", "30"});
    f.Command6.userClick();
    f.ny_Click();
    EXPECT_EQ(f.akvanster2, 0);
    EXPECT_EQ(f.akhoger2, 0);
    EXPECT_EQ(f.aksteg2, 0);
    EXPECT_EQ(f.akdyn2, 30);
    EXPECT_EQ(f.akgamma1, 1.2);
}

// After "&Ny" group 2 is again never given: the next travelling beam's
// project carries the mark "åk2ej", as a new window's does.
TEST(TravellingReset, GroupTwoGivenBeforeTheResetIsNeverGivenAfterIt) {
    TestHost h;
    h.typeLine("10");
    akgrupp(h, 1, Akpanel{}, "100 0");
    akgrupp(h, 2, Akpanel{}, "50 0 2");
    h.choose(h.form->ny);
    h.typeLine("10");
    akgrupp(h, 1, Akpanel{}, "100 0");
    const std::vector<std::string> rader = h.form->projektrader();
    EXPECT_NE(std::find(rader.begin(), rader.end(), "åk2ej"), rader.end());
    EXPECT_EQ(std::find(rader.begin(), rader.end(), "åk2"), rader.end());
}

// A project with a travelling load opened in a new window: the panel opens
// with values that can be accepted and shows "OK" at once (in English the
// button read "Cancel", which dropped the travelling load); pressing it
// keeps the mode and the values.
TEST(TravellingPanelOpened, AProjectsTravellingLoadShowsOkAtOnce) {
    TestHost h;
    h.typeSpans({10});
    akgrupp(h, 1, Akpanel{"1", "1", ".5"}, "100 5");
    ASSERT_EQ(h.form->akande, -1);
    sparasom(h, "akbalk", "c:\\dudidor\\veltrum");
    for (const bool english : {false, true}) {
        if (english) h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
        TestHost nytt(h.drive);
        Form1& f = *nytt.form;
        nytt.typeLine("akbalk");
        ASSERT_EQ(f.akande, -1) << english;
        nytt.choose(f.åklast);
        EXPECT_EQ(f.Command6.caption(), "OK") << english;
        nytt.click(f.Command6);
        EXPECT_EQ(f.akande, -1) << english;
        EXPECT_EQ(f.akvanster1, 1) << english;
        EXPECT_EQ(f.aksteg1, .5) << english;
        EXPECT_FALSE(f.Frame1.visible()) << english;
    }
}

// A 0 typed as a distance of a group that travels shows as 0 when the panel
// is opened again: an empty field would look as if it had not been stored.
TEST_F(TravellingPanel, ATypedZeroShowsAsZeroOnReopening) {
    fill({"0", "5", ".5"});
    f.Option2.userClick();
    fill({"4", "0", ".5"});
    f.Option1.userClick();
    f.Command6.userClick();
    ASSERT_TRUE(h.dialogs.messages.empty());
    f.åklast.userClick();
    EXPECT_EQ(shown(), (std::vector<std::string>{" 0", " 5", " .5", " 1.3", " 10", " 1", " 0", " 0", "", ""}));
    f.Option2.userClick();
    EXPECT_EQ(shown()[0], " 4");
    EXPECT_EQ(shown()[1], " 0");
}

// The stretch, step and gaps of the travelling loads, and the run made with
// them, are the beam's: after a 10 m beam whose group 1 travelled 10 m in
// steps of .5 m (the groups free to overlap), calculated, the next beam's
// panel opens as a fresh window's, empty, and its button cancels. It showed
// the old stretch and step with "OK" alone, which set up a group travelling
// 10 m on the new 6 m beam.
TEST(TravellingReset, TheNextBeamsPanelIsAFreshWindows) {
    const auto panelen = [](TestHost& h) {
        Form1& f = *h.form;
        h.choose(f.åklast);
        std::vector<std::string> v = {f.Command6.caption(), f.Text10.text(), f.Text8.text(), f.Text9.text(),
                                      f.Text11.text(), f.Text12.text()};
        h.click(f.Command6);
        v.push_back(std::to_string(f.akande));
        return v;
    };
    TestHost ren;
    runHintsSeen(*ren.form);
    ren.typeLine("6");
    const std::vector<std::string> farsk = panelen(ren);
    ASSERT_EQ(farsk, (std::vector<std::string>{"Avbryt", "", "", "", "", "", "0"}));
    const struct {
        const char* namn;
        void (*till)(TestHost&);  // from the travelling beam, calculated, to the 6 m beam
    } vagar[] = {
        {"&Ny",
         [](TestHost& h) {
             h.choose(h.form->ny);
             h.typeLine("6");
         }},
        {"an opened project",
         [](TestHost& h) {
             TestHost sex(h.drive);
             sex.typeLine("6");
             sparasom(sex, "sex", "c:\\dudidor\\veltrum");
             h.typeLine("sex");
         }},
        {"undo",
         [](TestHost& h) {
             // Back, command by command, to a copy from before the
             // travelling-load mode.
             for (int i = 0; i < 10 && h.form->akande != 0; ++i) h.choose(h.form->ångra);
             ASSERT_EQ(h.form->akande, 0);
         }},
    };
    for (const auto& v : vagar) {
        SCOPED_TRACE(v.namn);
        TestHost h;
        runHintsSeen(*h.form);
        h.typeLine("10");
        h.answer({"5"});
        h.choose(h.form->trap);
        akgrupp(h, 1, Akpanel{.hoger = "10", .steg = ".5", .text11 = "-1"}, "100 0");
        h.runCalculation();
        ASSERT_EQ(h.form->resgiltig, -1);
        ASSERT_NO_FATAL_FAILURE(v.till(h));
        EXPECT_EQ(panelen(h), farsk);
    }
}

// A field that is no number read whole keeps the panel open with the group
// on show, and stores nothing: "2x" was read as 2, "1+1" as 1 and a word
// as 0, at the OK and at the switch to the other group alike.
TEST_F(TravellingPanel, AFieldThatIsNoNumberIsRefused) {
    struct Fall {
        size_t falt;  // in the order of fill()
        const char* typat;
        bool byt;  // refused at the switch to group 2, else at the OK
    };
    const Fall fall[] = {{2, "2x", false}, {0, "1+1", false}, {7, "x", false}, {8, "-1x", false},
                         {1, "3x", true},  {9, "x", true}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.typat);
        TestHost v;
        Form1& g = *v.form;
        g.åklast.userClick();
        v.forget();
        std::vector<std::string> texts = {"2", "3", ".5", "1.4", "12", "1.1", "0", "25", "", ""};
        texts[c.falt] = c.typat;
        ui::TextBox* boxes[] = {&g.Text10, &g.Text8, &g.Text9, &g.Text13, &g.Text14,
                                &g.Text15, &g.Text16, &g.Text17, &g.Text11, &g.Text12};
        for (size_t i = 0; i < texts.size(); ++i) {
            boxes[i]->setText("");
            for (char ch : texts[i]) boxes[i]->userKey(static_cast<unsigned char>(ch));
        }
        if (c.byt) v.click(g.Option2);
        else v.click(g.Command6);
        EXPECT_EQ(v.messageTexts(), std::vector<std::string>{"Fel i in: \"" + std::string(c.typat) + "\" är inget tal."});
        EXPECT_TRUE(g.Frame1.visible());
        EXPECT_TRUE(g.Option1.value());
        EXPECT_FALSE(g.Option2.value());
        EXPECT_EQ(boxes[c.falt]->text(), c.typat);
        EXPECT_EQ(g.akvanster1, 0);
        EXPECT_EQ(g.aksteg1, 0);
        EXPECT_EQ(g.akmomy, 0);
    }
}
