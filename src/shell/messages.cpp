// The message table and its fill in the chosen language. In English the
// fill also gives the controls their English captions, tooltips and grid
// headers. Every step of the fill is independent: one that fails is skipped.
#include "shell/form1.h"
#include "shell/messagetable.h"

using namespace rt;

namespace {

// The texts of the load-grid header cells the English fill writes, in the
// order written (the last one leaves the grid's current cell there); a text
// of nullptr is the text of message `from`.
struct Header {
    int col;
    const char* text;
    int from;
};

void fillMessages(Form1& f) {
    const bool english = f.engelska != 0;
    const bool big = f.stort.checked();
    // Fixed texts first, then the keys built from them.
    for (const texts::Message& m : texts::messages()) {
        const texts::Text& t = english ? m.en : m.sv;
        if (t.text == nullptr) continue;
        const char* s = t.text;
        if (!english && big && m.svBig != nullptr) s = m.svBig;
        if (!english && f.brevlayout != 0 && m.svVariant != nullptr) s = m.svVariant;
        f.medd(m.key) = s;
    }
    for (const texts::Message& m : texts::messages()) {
        const texts::Text& t = english ? m.en : m.sv;
        if (t.from >= 0) f.medd(m.key) = t.prefix + f.medd(t.from);
    }
}

}  // namespace

void Form1::sprak() {
    if (engelska != 0) {
        step([&] { engvar = -1; });
        step([&] { Command4.setVisible(false); });
        fillMessages(*this);
        englishCaptions();
    } else {
        fillMessages(*this);
        swedishCaptions();
    }

    // The active-side list and the edge list of the concrete panel, rebuilt
    // from the texts of this fill.
    for (int i = 0; i < 3; ++i) {
        step([&] { Combo35.removeItem(0); });
        step([&] { Combo31.removeItem(0); });
    }
    for (int k : {176, 178, 181}) step([&] { Combo35.addItem(medd(k)); });
    step([&] { Combo35.setText(medd(176)); });
    const std::pair<ui::Control*, int> fromMessages[] = {
        {&Check8, 368}, {&Check1, 357}, {&Check4, 209}, {&Check5, 215},
        {&Label33, 211}, {&Check6, 214}, {&Check7, 210}, {&Label1, 169},
    };
    for (const auto& [control, key] : fromMessages) step([&, control = control, key = key] { control->setCaption(medd(key)); });
    for (const std::string& s : {medd(183), medd(182), std::string()}) step([&] { Combo31.addItem(s); });
}

void Form1::englishCaptions() {
    for (const texts::Caption& c : texts::englishCaptions()) {
        step([&] {
            if (ui::Control* control = controls.find(c.control))
                control->setCaption(c.text != nullptr ? std::string(c.text) : medd(c.from));
        });
    }
    for (const texts::ToolTip& t : texts::englishToolTips()) {
        step([&] {
            if (ui::Control* control = controls.find(t.control)) control->setToolTip(t.text);
        });
    }
    // The cover labels follow Label21 and the safety class of the concrete
    // panel follows that of the steel panel.
    step([&] { Label16.setCaption(Label21.caption()); });
    step([&] { Label17.setCaption(Label21.caption()); });
    step([&] { Label12.setCaption(Label32.caption()); });

    const std::pair<ui::Grid*, std::vector<Header>> headers[] = {
        {&Grid1, {{0, nullptr, 175}, {1, "Group", 0}, {2, "Bound", 0}, {3, "Free", 0}, {6, "load area", 0}, {11, "Comment", 0}}},
        {&Grid2, {{1, "Group", 0}, {2, "Bound", 0}, {3, "Free", 0}, {6, "load area", 0}, {11, "Comment", 0}, {0, nullptr, 173}}},
        {&Grid5, {{1, "Group", 0}, {2, "Bound", 0}, {3, "Free", 0}, {6, "l-area", 0}, {9, "Comment", 0}, {0, "Conc. M", 0}}},
    };
    for (const auto& [grid, cells] : headers) {
        for (const Header& h : cells) {
            step([&, grid = grid] {
                grid->setRow(0);
                grid->setCol(h.col);
                grid->setText(h.text != nullptr ? std::string(h.text) : medd(h.from));
            });
        }
    }
}

void Form1::swedishCaptions() {
    const bool big = stort.checked();
    for (const texts::SwedishCaption& c : texts::swedishCaptions()) {
        const char* s = big ? c.big : c.normal;
        if (s == nullptr) continue;
        step([&] {
            if (ui::Control* control = controls.find(c.control)) control->setCaption(s);
        });
    }
}
