// The load-group vocabulary of the load grids: what an entry in the
// load-group cell writes into its row, the wind data and snow zone asked with
// wind and snow rows, and the reduction of imposed loads by the loaded area.
#include "shell/form1.h"

using namespace rt;

namespace {

// The category label of a row, in the program's two languages.
struct Label {
    const char* sv;
    const char* en;
};

constexpr Label kResidential{"Vistelsel.", "Residential"};
constexpr Label kAssembly{"Samlingsl.", "Assembly"};
constexpr Label kCrowd{"Trängsell.", "Crowd"};

// The fixed fills of the entries; nullptr leaves the cell as it is.
struct Fill {
    const char* entry;
    Label label;
    const char* group;
    const char* bound;
    const char* free;
    const char* psi;
    const char* psi1;
};

constexpr Fill kFills[] = {
    {"p", {"Permanent", "Permanent"}, nullptr, nullptr, nullptr, "1", "1"},
    {"P", {"Permanent", "Permanent"}, nullptr, nullptr, nullptr, "1", "1"},
    {"e", {"Egentyngd", "Self weight"}, "-1", nullptr, nullptr, "1", "1"},
    {"E", {"Egentyngd", "Self weight"}, "-1", nullptr, nullptr, "1", "1"},
    {"1", kResidential, nullptr, ".5", "1.5", ".33", "0"},
    {"2", kAssembly, "1", "1", "1.5", ".5", ".2"},
    {"3", kCrowd, "1", "0", "4", ".5", ".2"},
    {"4", {"Tung last", "Heavy load"}, "1", "0", "5", ".5", ".5"},
    {"5", {"Balkong", "Balcony"}, "1", "0", "2", ".5", nullptr},
};

struct SnowZone {
    const char* text;
    double zone;
    const char* bound;
    const char* psi;
    const char* psi1;
};

constexpr SnowZone kZones[] = {
    {"s1", 1, "1", ".6", ".1"},       {"s1.5", 1.5, "1.5", ".7", ".13"}, {"s2", 2, "2", ".7", ".15"},
    {"s2.5", 2.5, "2.5", ".7", ".18"}, {"s3", 3, "3", ".8", ".2"},       {"s3.5", 3.5, "3.5", ".8", ".2"},
    {"s4", 4, "4", ".8", ".2"},       {"s4.5", 4.5, "4.5", ".8", ".2"},
};
// Any other zone text.
constexpr SnowZone kZoneOther = {"", 5, "5", ".8", ".2"};

const SnowZone& snowZone(const std::string& text) {
    for (const SnowZone& k : kZones)
        if (text == k.text) return k;
    return kZoneOther;
}

// The zone of a number typed: one of the table's by its value ("2.50" is
// 2.5), any other number zone 5.
const SnowZone& snowZone(double zone) {
    for (const SnowZone& k : kZones)
        if (zone == k.zone) return k;
    return kZoneOther;
}

constexpr const char* kWindHint =
    "Om du skriver v även i kolumnen för bunden last kan du få vindlast, som varierar med höjden enl BKR. "
    "Baka då in förmfaktorn i b0 och b1.";

// The imposed-load categories reduced by their loaded area A (m2): above
// the limit the factor is max(0.7, 1.15 - A / divisor); the unreduced bound
// and free values in hundredths (0: the bound value is left alone).
struct AreaRule {
    Label label;
    double limit, divisor, bound, free;
};

constexpr AreaRule kAreaRules[] = {
    {kResidential, 15, 100, 50, 150},
    {kAssembly, 30, 200, 100, 150},
    {kCrowd, 30, 200, 0, 400},
};

// n(v): v taken to a whole number (halves to even), in hundredths.
std::string hundredths(double v) { return Str(Round(v) / 100); }

// A cancel, or an answer that is no number, leaves the zone unknown: the
// row is not made, and the next snow row asks again. A number that names
// no zone of the table, or blanks, give zone 5.
bool snozonfraga(Form1& f, int promptKey) {
    if (f.snozon != 0) return true;
    std::string prompt = f.medd(promptKey), deflt;
    int count = 0;
    f.inmat(f.inltext, count, prompt, deflt);
    if (count == 20 || !f.talEllerOrd(0, 0)) return false;
    f.snozon = snowZone(f.inltal(0)).zone;
    return true;
}

// Writes the snow zone's value and factors into a snow row.
void snozonfyllning(Form1& f, ui::Grid& g, int r) {
    step([&] {
        g.setCell(r, 3, "0");
        g.setCell(r, 1, "6");
        g.setCell(r, 0, f.medd(191));
    });
    const SnowZone& z = snowZone("s" + Trim(Str(f.snozon)));
    step([&] {
        g.setCell(r, 2, z.bound);
        g.setCell(r, 4, z.psi);
        g.setCell(r, 5, z.psi1);
    });
}

}  // namespace

void Form1::gruppfyllning(ui::Grid& g, int r, const std::string& entry, bool linjegrid) {
    for (const Fill& f : kFills) {
        if (entry != f.entry) continue;
        const char* cells[] = {engelska != 0 ? f.label.en : f.label.sv, f.group, f.bound, f.free, f.psi, f.psi1};
        for (int c = 0; c <= 5; ++c)
            if (cells[c] != nullptr) step([&] { g.setCell(r, c, cells[c]); });
        return;
    }
    if (entry == "8") {
        for (int c : {0, 2, 3, 4, 5}) step([&] { g.setCell(r, c, mall8(c)); });
    } else if (entry == "v" || entry == "V") {
        step([&] {
            g.setCell(r, 0, medd(192));
            g.setCell(r, 1, "7");
            g.setCell(r, 2, linjegrid && vindref > 0 ? "v" : "");
            g.setCell(r, 3, "0");
            g.setCell(r, 4, ".25");
        });
        if (linjegrid && jalpvind < 3) {
            if (engelska == 0) MsgBox(kWindHint);
            jalpvind += 1;
            sparjalp();
        }
    } else if (entry == "s" || entry == "S") {
        snozonfyllning(*this, g, r);
    }
}

// A cancel of either question keeps the wind data as they were; they are
// asked again at the next wind row.
void Form1::vinddata() {
    std::string prompt = medd(361), deflt;
    int count = 0;
    inmat(inltext, count, prompt, deflt);
    if (count == 20 || !talEllerOrd(0, 1)) return;
    const double ref = inltal(0), terr = inltal(1);
    // A terrain type outside 1 to 4 has no wind profile: refused, and the
    // data are asked again at the next wind row.
    if (ref > 0 && terr != 1 && terr != 2 && terr != 3 && terr != 4) {
        MsgBox(engelska != 0 ? "The terrain type must be 1, 2, 3 or 4." : "Terrängtypen skall vara 1, 2, 3 eller 4.");
        return;
    }
    prompt = medd(362);
    deflt = "0 " + Str(slutx);
    inmat(inltext, count, prompt, deflt);
    if (count == 20 || !talEllerOrd(0, 1)) return;
    vindref = ref;
    vindterr = terr;
    hushojd = inltal(1);
    stodhojd = inltal(0);
}

void Form1::ytreduktion(ui::Grid& g, int r) {
    const double area = Val(g.cell(r, 6));
    const std::string& label = g.cell(r, 0);
    // A row keeps the label of the language it was typed in.
    for (const AreaRule& k : kAreaRules) {
        if (label != k.label.sv && label != k.label.en) continue;
        // The reduction starts from the category's own values, whatever the
        // row holds.
        const bool reduced = area > k.limit;
        const double f = reduced ? std::max(0.7, 1.15 - area / k.divisor) : 1;
        auto value = [&](double hundreds) { return reduced ? hundredths(f * hundreds) : Str(hundreds / 100); };
        if (k.bound > 0) g.setCell(r, 2, value(k.bound));
        g.setCell(r, 3, value(k.free));
        return;
    }
}

std::string Form1::gruppoppning(ui::Grid& g, const std::string& entry, int lastRow, int& nrader, bool momentgrid) {
    static const char* const accepted[] = {"1", "2", "3", "4", "5", "8", "9", "p", "P", "e", "E", "v", "V", "s", "S"};
    static const char* const momentOnly[] = {"g", "G", "6", "7"};
    auto in = [&](const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&](const char* a) { return entry == a; });
    };
    const bool known = in(accepted) || (momentgrid && in(momentOnly));
    const bool sno = entry == "s" || entry == "S";
    if (!known || radfull(lastRow) || (sno && !snozonfraga(*this, &g == &Grid1 ? 83 : 195))) {
        step([&] { g.setText(""); });
        return "";
    }
    // A point moment is never a self-weight row.
    const bool selfWeightRefused = (entry == "e" || entry == "E") && (spannval != -1 || momentgrid);
    if (selfWeightRefused) MsgBox("Används för befintlig egentyngd vid uppspänning. Använd p istället!");
    nrader = std::max(nrader, g.row());
    step([&] { g.setRows(nrader + 3); });
    return selfWeightRefused ? std::string("p") : entry;
}

bool Form1::radfull(int lastRow) {
    if (lastRow <= grid1tab.hi1) return false;
    MsgBox(engelska != 0 ? "The load table holds at most 40 rows." : "Lasttabellen rymmer högst 40 rader.");
    return true;
}
