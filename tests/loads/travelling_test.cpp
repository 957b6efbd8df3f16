#include <gtest/gtest.h>

#include "loads/gridtest.h"

namespace {

struct TravellingPanel : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    TravellingPanel() {
        forget(h);
        f.akande = -1;
        f.Frame1.setVisible(true);
        f.run.setVisible(false);
        f.runn.setVisible(false);
        f.Command6.setCaption("OK");
    }
    void fill(const std::vector<std::string>& texts) {
        ui::TextBox* boxes[] = {&f.Text10, &f.Text8, &f.Text9, &f.Text13, &f.Text14,
                                &f.Text15, &f.Text16, &f.Text17, &f.Text11, &f.Text12};
        for (size_t i = 0; i < texts.size(); ++i) boxes[i]->setText(texts[i]);
    }
};

}  // namespace

TEST_F(TravellingPanel, CancelLeavesTheModeAndStoresNothing) {
    f.Command6.setCaption(f.medd(288));
    fill({"2", "3", ".5", "1.4", "10", "1", "0", "25", "-1", "4"});
    f.Command6.userClick();
    EXPECT_EQ(f.akande, 0);
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_TRUE(f.run.visible());
    EXPECT_FALSE(f.runn.visible());
    EXPECT_EQ(f.akvanster1, 0);
    EXPECT_EQ(f.akmomy, 0);
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(TravellingPanel, GroupOneIsStoredAndShareItsCoefficients) {
    f.Option1.setValue(true);
    fill({"2", "3", ".5", "1.5", "12", "1.1", "0.8", "25", "-1", ""});
    f.akdyn2 = 100;
    f.Command6.userClick();
    EXPECT_EQ(f.akvanster1, 2);
    EXPECT_EQ(f.akhoger1, 3);
    EXPECT_EQ(f.aksteg1, .5);
    EXPECT_EQ(f.akgamma1, 1.5);
    EXPECT_EQ(f.akdyn1, 12);
    EXPECT_EQ(f.aksida1, 1.1);
    EXPECT_EQ(f.akmin1, .8);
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
}

TEST_F(TravellingPanel, GroupTwoIsStoredEvenWhileGroupOneCannotTravel) {
    f.Option2.setValue(true);
    fill({"1", "4", "0,5", "1.2", "30", "0.9", "0.1", "10", "2", "3"});
    f.Command6.userClick();
    EXPECT_EQ(f.akvanster2, 1);
    EXPECT_EQ(f.akhoger2, 4);
    EXPECT_EQ(f.aksteg2, 0);  // "0,5" reads as 0
    EXPECT_EQ(f.akgamma2, 1.2);
    EXPECT_EQ(f.akgamma1, 1.2);
    EXPECT_EQ(f.aksida1, .9);
    EXPECT_EQ(f.akmin1, .1);
    EXPECT_EQ(f.akdyn2, 30);
    EXPECT_EQ(f.akdyn1, 10);  // its start value, kept
    EXPECT_EQ(f.akmomy, .2);
    EXPECT_EQ(f.akfri21, 2);
    EXPECT_EQ(f.akfri12, 3);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "Glöm inte att ange sträcka som lastgrupp 1 skall åka");
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_TRUE(f.runn.visible());
    EXPECT_FALSE(f.run.visible());
}
