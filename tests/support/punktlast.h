// The point-load and point-moment commands as their tests give them: a beam
// with supports at 0, 4 and 10 m (step 0.01 m), one answer per command, and
// the rows of a table as (value, position) pairs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/balk.h"
#include "support/testhost.h"

struct Punkt {
    double v, x;
};

// Rows forst..sist of a table with the value in column vcol and the
// position in column xcol.
template <class Tab>
std::vector<Punkt> punkter(const Tab& tab, int vcol, int xcol, int forst, int sist) {
    std::vector<Punkt> p;
    for (int i = forst; i <= sist; ++i) p.push_back({tab(i, vcol), tab(i, xcol)});
    return p;
}

inline void likaPunkter(const std::vector<Punkt>& fatt, const std::vector<Punkt>& vantat) {
    ASSERT_EQ(fatt.size(), vantat.size());
    for (size_t i = 0; i < fatt.size(); ++i) {
        EXPECT_NEAR(fatt[i].v, vantat[i].v, 1e-12) << i;
        EXPECT_NEAR(fatt[i].x, vantat[i].x, 1e-12) << i;
    }
}

class Punkttest : public ::testing::Test {
protected:
    void SetUp() override {
        host.typeSpans({4, 6});
        // 1000 divisions instead of the 1200 a typed beam gets, so that the
        // cases' positions fall on whole steps of 0.01 m; no command sets
        // the number of divisions.
        balk(f, {4, 6}, 1000);
        host.forget();
    }
    // Answers the command's question and chooses it from its menu.
    void svara(const std::string& svar, ui::MenuItem& kommando) {
        host.answer({svar});
        host.choose(kommando);
    }
    TestHost host;
    Form1& f = *host.form;
};
