// Texts of the input picture that stand at one place: each moves clear of
// the others, on the window and on the printed input page.
#include <gtest/gtest.h>

#include <string>

#include "support/akande.h"
#include "support/ritning.h"
#include "support/testhost.h"
#include "support/utskrift.h"

namespace {

using namespace ritprov;

// The first text whose trimmed text is t, or nullptr.
const rt::DrawOp* trimmadText(const rt::RecordingCanvas& c, const std::string& t) {
    for (const auto& op : c.ops)
        if (op.kind == rt::DrawOp::Text && rt::Trim(op.text) == t) return &op;
    return nullptr;
}

// No other text overprints either of the two.
void fria(const rt::RecordingCanvas& c, const std::string& a, const std::string& b) {
    for (const std::string& t : {a, b}) {
        const rt::DrawOp* op = trimmadText(c, t);
        ASSERT_NE(op, nullptr) << t;
        for (const auto& o : overtryckta(c, *op)) ADD_FAILURE() << "\"" << t << "\" under \"" << o.text << "\" at " << o.x1 << "," << o.y1;
    }
}

}  // namespace

// Two travelling groups whose loads start at one place, or nearly: group 1
// 50 kN and group 2 100 kN, both at the left end (the values "50" and
// "100" printed over each other), or group 2 0.1 m further on.
TEST(Overtryck, TheValuesOfTwoTravellingGroupsAtOnePlace) {
    for (const char* x2 : {"0", ".1"}) {
        SCOPED_TRACE(x2);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({10});
        akgrupp(h, 1, {.hoger = "10", .steg = ".5"}, "50 0");
        akgrupp(h, 2, {}, std::string("100 ") + x2);
        ASSERT_EQ(f.nplastg1, -2);
        ASSERT_EQ(f.nplastg2, -3);
        {
            SCOPED_TRACE("window");
            fria(h.window, "50", "100");
        }
        SCOPED_TRACE("page");
        skrivsida(f, h.printer);
        fria(h.printer, "50", "100");
    }
}

// A frame leg 3 m long with EI 10000 kNm2 under support 0 at the left end,
// or springs of 0.5 mm/kN: no line of a leg or a spring runs through a
// support's number, and the leg's labels ("3m", "10MNm" and its "2") do
// not overprint it, on the window and on the page.
TEST(Overtryck, TheSupportNumbersBesideFrameLegsAndSprings) {
    struct Fall {
        const char* namn;
        ui::MenuItem Form1::*kommando;
        const char* svar;
    };
    const Fall fall[] = {{"leg", &Form1::ben, "0 3 10000"}, {"spring", &Form1::sprin, "0 .5"}};
    for (const Fall& k : fall) {
        SCOPED_TRACE(k.namn);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({5, 5});
        h.answer({k.svar});
        h.choose(f.*k.kommando);
        if (k.kommando == &Form1::ben) ASSERT_EQ(f.stodpost(0, 0), 3);
        else ASSERT_NE(f.stodpost(1, 1), 0);
        skrivsida(f, h.printer);
        for (const rt::RecordingCanvas* c : {&h.window, &h.printer}) {
            SCOPED_TRACE(c == &h.window ? "window" : "page");
            if (k.kommando == &Form1::ben) {
                ASSERT_NE(trimmadText(*c, "3m"), nullptr);
                ASSERT_NE(trimmadText(*c, "10MNm"), nullptr);
            }
            for (const char* stod : {"0", "1", "2"}) {
                const rt::DrawOp* nr = trimmadText(*c, stod);
                ASSERT_NE(nr, nullptr) << stod;
                for (const auto& o : linjerGenom(*c, *nr))
                    ADD_FAILURE() << stod << ": a line " << o.x1 << "," << o.y1 << " " << o.x2 << "," << o.y2;
                for (const auto& o : overtryckta(*c, *nr))
                    ADD_FAILURE() << stod << ": \"" << o.text << "\" at " << o.x1 << "," << o.y1;
            }
        }
    }
}
