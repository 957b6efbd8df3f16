// Helpers for the tests of the point-load and point-moment commands: a
// beam with supports at 0, 4 and 10 m (step 0.01 m), one answer per command,
// and the rows of a table as (value, position) pairs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
        balk(f, {4, 6}, 1000);
        host.forget();
    }
    // Answers the command's question and runs it.
    void svara(const std::string& svar, void (Form1::*kommando)()) {
        host.dialogs.inputs.push_back(svar);
        (f.*kommando)();
    }
    TestHost host;
    Form1& f = *host.form;
};
