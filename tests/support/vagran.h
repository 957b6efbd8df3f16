// Tables of refused answers: a command given answers it must refuse, with
// the one message it gives and the model left as it was.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/modell.h"

struct Vagran {
    const char* meny;               // the command's menu item, by name
    std::vector<std::string> svar;  // its answers, prompt by prompt
    std::string meddelande;         // the one message of the refusal
};

inline void PrintTo(const Vagran& c, std::ostream* os) { *os << c.meny << " " << c.svar.back(); }

// After the answers: the refusal's message alone, the model as it was before
// them, and no answer left unread.
inline void vagrat(TestHost& h, const Snapshot& fore, const std::string& meddelande) {
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{meddelande});
    EXPECT_TRUE(sameModel(fore, *h.form));
    EXPECT_TRUE(h.dialogs.inputs.empty());
}

// The case's answers given to its command, on the beam as it stands.
inline void vagras(TestHost& h, const Vagran& c) {
    const Snapshot fore(*h.form);
    h.forget();
    for (const std::string& s : c.svar) h.answer({s});
    h.choose(c.meny);
    vagrat(h, fore, c.meddelande);
}

// A case's name among the tests: its command's letters and its number.
inline std::string vagranNamn(const ::testing::TestParamInfo<Vagran>& i) {
    std::string namn;
    for (char c : std::string(i.param.meny))
        if (std::isalnum(static_cast<unsigned char>(c))) namn += c;
    return namn + std::to_string(i.index);
}
