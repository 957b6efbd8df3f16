// Span input: the beam from typed span lengths, and the coordinate mode.
#include "shell/form1.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace rt;

namespace {

constexpr int kMaxSpans = 44;
constexpr double kMaxLength = 900;

// Places the input line under the span prompt, which it shows, or in its
// band above the drawing, the prompt hidden.
void inlinjeplats(Form1& f, bool underPrompt) {
    f.Text3.setTop(underPrompt ? 100 : 0);
    f.Text3.setLeft(underPrompt ? 35 : 0);
    f.Label1.setVisible(underPrompt);
}

// The loads of a beam that got shorter: measured from its first support.
// What then lies beyond the new end is cut or goes with the editing
// pattern (avkortaLaster).
void kortare(Form1& f) {
    for (int r = 0; r < f.ntrap; ++r) {
        trapets& t = f.trapl(r);
        if (t.x1 == f.vkonsl) t.x1 = 0;
    }
    for (int r = 0; r < f.nplast; ++r)
        if (f.plastl(r, 2) < 999) f.plastl(r, 2) -= f.vkonsl;
    if (f.pkmod == 0) return;
    // A grid position beyond the new end: in a grid a number of 999 or more
    // is the code of a hinge, a support or a normal force, which follows
    // what it names.
    auto bortom = [&](const std::string& cell) { return Val(cell) > f.totlangd && Val(cell) < 999; };
    for (int r = 1; r <= f.nrader1; ++r)
        if (bortom(f.Grid1.cell(r, 8))) f.Grid1.setCell(r, 8, Str(f.antfack) + "+");
    for (int r = 1; r <= f.nrader2; ++r) {
        if (bortom(f.Grid2.cell(r, 7))) f.Grid2.setCell(r, 8, Str(0));
        if (bortom(f.Grid2.cell(r, 9))) f.Grid2.setCell(r, 10, Str(0));
    }
}

// The shortest span: two point spacings of the standard division, and never
// under a centimetre. A shorter span would have no calculation point between
// its supports, and the analysis of it no meaning (a span of 0 divides by
// its length); it is refused with a message that names the shortest length.
double kortastefack(const Form1& f, double total) { return std::max(0.01, 2 * total / f.antdelstd); }

// The loads of a beam that got longer than lold.
void langre(Form1& f, double lold) {
    for (int r = 0; r < f.ntrap; ++r) {
        trapets& t = f.trapl(r);
        if (t.x2 == f.vkonsl + lold) t.x2 = f.totlangd;
        if (t.x1 == f.vkonsl) t.x1 = 0;
    }
    if (f.pkmod == 0) return;
    for (int r = 1; r <= f.nrader1; ++r)
        if (Val(f.Grid1.cell(r, 8)) == lold) f.Grid1.setCell(r, 8, Str(f.antfack) + "+");
}

// The section segments on the new span layout: ends at the old end follow
// it, starts at the first support go to 0; a span number of the old last
// span becomes the new last span.
void sektionslangd(Form1& f, double lold, int nold) {
    for (int r = 0; r < f.antstyv; ++r) {
        const double kind = f.styvtab(r, 0);
        if (kind == 25 || kind == 26) {
            if (f.styvtab(r, 6) == nold) f.styvtab(r, 6) = f.antfack;
            continue;
        }
        double& start = f.styvtab(r, 5);
        double& end = f.styvtab(r, 6);
        if (end < 999) {
            if (lold > f.totlangd && end > f.totlangd) end = f.totlangd;
            if (lold < f.totlangd && end == f.vkonsl + lold) end = f.totlangd;
        }
        if (start == f.vkonsl) start = 0;
    }
}

}  // namespace

// The typed line as span lengths, turned into the coordinates of supports
// 1, 2, ... from support 0 at 0; "k*L" stands for k spans of L. Empty, after
// a message, when a token is not a number read whole ("3x", "1_000", "3/2")
// or such a repetition, a repetition is not a whole number ("2.5*3") or not
// at least 1, or a length is zero or negative.
std::vector<double> Form1::spannstod(std::string line) {
    std::vector<double> xs;
    double x = 0;
    line = Trim(Replace(line, ",", "."));
    while (!line.empty()) {
        const size_t blank = line.find(' ');
        const std::string token = line.substr(0, blank);
        line = blank == std::string::npos ? "" : LTrim(line.substr(blank));
        const long star = InStr(token, "*");
        const std::string antal = star > 0 ? Left(token, star - 1) : "1";
        const std::string langd = star > 0 ? Mid(token, star + 1) : token;
        // A number beyond the range of a double is too long a span, or
        // too many of them, for the checks of stodok.
        const double count = ValOr(antal, HUGE_VAL);
        const double length = ValOr(langd, HUGE_VAL);
        if (!ettTal(antal) || !ettTal(langd)) {
            ingetTal(token);
            return {};
        }
        if (count != Int(count)) {
            felIIn("\"" + token + "\": antalet fack före * ska vara ett heltal.",
                   "\"" + token + "\": the number of spans before * must be a whole number.");
            return {};
        }
        if (count < 1) {
            felIIn("\"" + token + "\": antalet fack före * ska vara minst 1.",
                   "\"" + token + "\": the number of spans before * must be at least 1.");
            return {};
        }
        if (!(length > 0)) {
            nollfack();
            return {};
        }
        // More repetitions than the model can hold are refused by stodok.
        for (double k = 1; k <= count && xs.size() <= kMaxSpans; ++k) xs.push_back(x += length);
    }
    return xs;
}

bool Form1::stodok(const std::vector<double>& xs) {
    if (xs.empty()) return false;
    if (xs.size() > kMaxSpans) {
        vagra("Max 44 fack", "Max 44 spans");
        return false;
    }
    return stodlagenok(xs);
}

bool Form1::stodlagenok(const std::vector<double>& xs) {
    if (stodlagen(xs)) return true;
    if (!(xs.back() <= kMaxLength)) {
        MsgBox("Max l=900", mbOKOnly);
    } else {
        const std::string l = CStr(Round(kortastefack(*this, xs.back()), 3));
        MsgBox(engelska != 0 ? "A span is shorter than " + l + " m" : "Ett fack är kortare än " + l + " m", mbOKOnly);
    }
    return false;
}

bool Form1::stodlagen(const std::vector<double>& xs) const {
    if (xs.empty()) return true;
    if (!(xs.back() <= kMaxLength)) return false;
    const double kortast = kortastefack(*this, xs.back());
    double x = 0;
    for (const double s : xs) {
        if (!(s - x >= kortast)) return false;
        x = s;
    }
    return true;
}

void Form1::nyastod(const std::vector<double>& xs) {
    for (int k = -1; k <= 44; ++k) stodx(k) = 0;
    antfack = static_cast<int>(xs.size());
    for (int k = 1; k <= antfack; ++k) stodx(k) = xs[static_cast<size_t>(k - 1)];
    totlangd = slutx = stodx(antfack);
}

bool Form1::rental(const std::string& cell) {
    const std::string t = Trim(cell);
    if (t.empty()) return false;
    if (InStr(t, "-") > 0 || InStr(t, "+") > 0 || InStr(t, "_") > 0) return false;
    const std::string first = Left(t, 1);
    for (const char* code : {"L", "l", "S", "s", "N", "n"})
        if (first == code) return false;
    for (const char* word : {"e", "E", "ä", "Ä", "m", "M"})
        if (t == word) return false;
    return true;
}

// After a refused entry the input line waits for the next one: under its
// prompt on an empty drawing, in its band above a drawn beam.
void Form1::visainlinje() {
    Text3.setVisible(true);
    inlinjeplats(*this, antfack == 0);
    Text3.setFocus();
}

// The span prompt of a reset gives way once a command uses the spans it
// kept (draws the beam, opens a load grid, the steel, timber or travelling-
// load panel): the input line goes to its band.
void Form1::lamnaprompt() {
    if (antfack > 0 && Label1.visible()) inlinjeplats(*this, false);
}

void Form1::nyaspv_Click() {
    Redigering r;
    r.ord = "nyaspv";
    r.betong = true;
    r.avslut = Avslut::Ritning;
    bool vagrad = false;
    redigera(r, [&] {
        const double lold = slutx - vkonsl;
        const int nold = antfack;
        const std::string answer = InputBox("", "", "", 1500, 5000);
        if (answer.empty()) return false;

        // The whole answer is checked before the beam changes.
        const std::vector<double> xs = spannstod(answer);
        vagrad = !stodok(xs);
        if (vagrad) return false;
        qflagga = 0;
        nyastod(xs);
        konsv.setVisible(antfack > 1);

        if (lold > totlangd) kortare(*this);
        if (lold < totlangd) langre(*this, lold);
        sektionslangd(*this, lold, nold);

        // The new layout has neither cantilevers nor hidden end spans.
        vkonsl = 0;
        hkonsl = 0;
        vkons = 0;
        hkons = 0;
        andmenyer();
        return true;
    });
    if (vagrad) visainlinje();
}

void Form1::tot_Click() {
    ny_Click();
    koordlage = -1;
    Label1.setCaption(medd(170));
}
