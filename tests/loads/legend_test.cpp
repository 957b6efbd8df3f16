// The load legend of the input picture.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

using Poster = std::vector<std::string>;

class Legend : public ::testing::Test {
protected:
    void SetUp() override { balk(f, {10}, 1000); }
    Poster legend() {
        forbered(f);
        return Poster(&f.lasttext(0), &f.lasttext(0) + f.nlasttext);
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Legend, PartialTrapezoidalLoadInSwedish) {
    f.lagrtrap(Lastblock::vanlig, 3, 4, 2, 5);
    EXPECT_EQ(legend(), (Poster{" q= ", "3  ", "till ", "4  ", "för x= 2", " till 5"}));
}

TEST_F(Legend, WholeBeamLoadAndEmptyRecordInEnglish) {
    f.engelska = -1;
    f.sprak();
    f.lagrtrap(Lastblock::vanlig, 1234, 1234, 0, 10);
    f.lagrtrap(Lastblock::vanlig, 0, 0, 1, 2);
    f.lagrtrap(Lastblock::vanlig, -0.005, 2.5, 0.004, 9.996);
    f.lagrparabel(0, 1, 10);
    EXPECT_EQ(legend(), (Poster{" q= ", "1.23e+3  ", " q= ", "-5e-3  ", "to ", "2.5  ", " q parabel= ", "0  ",
                                "for x= 1", " to 10"}));
}

// The data line of the travelling groups: one blank between words and
// numbers, "min" with the coefficient it names ("Grupp1" and "Grupp 2:" as
// the texts are given). Group 2 was given values of its own in the panel:
// a dynamic addition of 100 % and a least side-load coefficient of 100.
TEST_F(Legend, TravellingGroupsAndTheirSettings) {
    f.akgivet2 = -1;
    f.akmin2 = 100;
    f.lagrtrap(Lastblock::grupp1, 0, 0, 0, 10);
    f.lagrtrap(Lastblock::grupp2, 5, 5, 0, 2);
    f.akhoger1 = 6;
    f.aksteg1 = 0.5;
    f.akgamma1 = 1.3;
    f.akgamma2 = 1.3;
    f.akdyn1 = 10;
    f.akdyn2 = 100;
    f.aksida1 = 1;
    f.aksida2 = 1;
    f.akvanster2 = 3;
    f.akhoger2 = 4;
    f.aksteg2 = 1;
    f.akmomy = 0.2;
    f.akfri12 = -1;
    f.akfri21 = 2;
    EXPECT_EQ(legend(), (Poster{" Åkande last grp1", " q= ", "0  ",
                                " Åkande last grp2", " q= ", "5  ", "för x= 0", " till 2",
                                " Grupp1", " Sträcka ", "0 till 6", " Stegning: .5", " Pk= 1.3",
                                " H-moment= 10%", " Åktillskott= 10%",
                                " Pk= 1 som sidolast", " Pk min= 0 som sidolast",
                                " Grupp 2:", " Sträcka ", "-3 till 4", " Stegning: 1",
                                " Åktillskott= 100%", " Pk min= 100 som sidolast",
                                " Fritt 2-1: 2"}));
    EXPECT_EQ(f.akflagga, -1);
}

// The English line reads "Distance 0 to 6" as the Swedish "Sträcka 0 till
// 6": the word and the distances stood together ("Distance0 to 6").
TEST_F(Legend, TravellingGroupInEnglish) {
    f.engelska = -1;
    f.sprak();
    f.lagrtrap(Lastblock::grupp1, 0, 0, 0, 10);
    f.akhoger1 = 6;
    f.aksteg1 = 0.5;
    f.akgamma1 = 1.3;
    std::string rad;
    for (const std::string& post : legend()) rad += post;
    EXPECT_NE(rad.find(" Group1 Distance 0 to 6 stepping: .5 Pk= 1.3"), std::string::npos) << rad;
}

// A group 2 whose values were never given states group 1's, which the
// calculation takes for it: not its start values (100 % dynamic addition,
// side-load coefficients 100), shown as "Pk min= 100" before.
TEST_F(Legend, AGroupTwoNeverGivenStatesGroupOnesValues) {
    f.lagrtrap(Lastblock::grupp1, 0, 0, 0, 10);
    f.lagrtrap(Lastblock::grupp2, 5, 5, 0, 2);
    f.akhoger1 = 6;
    f.aksteg1 = 0.5;
    f.akgamma1 = 1.3;
    f.akdyn1 = 10;
    f.aksida1 = 1;
    f.akmin1 = 0.5;
    ASSERT_EQ(f.akgivet2, 0);
    ASSERT_EQ(f.akmin2, 100);
    EXPECT_EQ(legend(), (Poster{" Åkande last grp1", " q= ", "0  ",
                                " Åkande last grp2", " q= ", "5  ", "för x= 0", " till 2",
                                " Grupp1", " Sträcka ", "0 till 6", " Stegning: .5", " Pk= 1.3",
                                " Åktillskott= 10%", " Pk= 1 som sidolast", " Pk min= .5 som sidolast",
                                " Grupp 2:", " Sträcka ", "0 till 0", " Stegning: 0", " Fritt 1-2: 0"}));
}

TEST_F(Legend, GroupTwoAloneShowsNoSettings) {
    f.lagrtrap(Lastblock::grupp2, 5, 5, 0, 10);
    f.akmin2 = 100;
    EXPECT_EQ(legend(), (Poster{" Åkande last grp2", " q= ", "5  "}));
    EXPECT_EQ(f.akflagga, -1);
}

TEST_F(Legend, CurvatureLinesAloneWithoutTheFullAssembly) {
    f.lagrtrap(Lastblock::vanlig, 3, 3, 0, 10);
    f.nkrok = 1;
    f.krokl(0, 0) = 0.002;
    f.krokl(0, 1) = 0;
    f.krokl(0, 2) = 4;
    double utan = -1;
    f.forbered(utan);
    ASSERT_EQ(f.nlasttext, 4);
    EXPECT_EQ(f.lasttext(0), " 1/R= ");
    EXPECT_EQ(f.lasttext(1), "2e-3  ");
    EXPECT_EQ(f.lasttext(3), " till 4");
    f.btgval = -1;
    f.forbered(utan);
    EXPECT_EQ(f.lasttext(0), " Tempskillnad mellan uk och ök= ");
}

// 123 entries at most: the rest is left out, the count stops.
TEST_F(Legend, FullLegendKeepsItsCount) {
    for (int i = 0; i < 40; ++i) f.lagrtrap(Lastblock::vanlig, 1, 2, 1 + i * 0.1, 5);
    legend();
    EXPECT_EQ(f.nlasttext, 123);
}

}  // namespace
