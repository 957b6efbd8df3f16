// The value queries of the "&Data" menu: the moment, deflection, shear
// force, rotation and the two stiffnesses at typed positions. Each answer is
// a line of the query list, printed at once where a click on the drawing
// put the text position; the positions are kept, and every calculation's
// result screen asks them again for the new results.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// A point is 0.00001 step from a support at most to count as lying on it.
constexpr double paPunkt = 0.00001;

// Beside a support, within one step of it, a value lies on the straight
// line from the support's value to the nearest calculation point on that
// side. False when x is not that near a support of fran..till.
template <class Stodvarden>
bool vidStod(const Form1& f, double x, int fran, int till, const Stodvarden& ms, const Punktrad& m, double& v) {
    const double s = f.steg;
    for (int j = fran; j <= till; ++j) {
        const double d = x - f.stodx(j);
        const double t = f.stodx(j) / s;
        if (d > 0 && d < s) {
            const long i1 = static_cast<long>(Int(t + paPunkt)) + 1;
            v = ms(j) + (m(i1) - ms(j)) * (d / s) / (i1 - t);
            return true;
        }
        if (d < 0 && d > -s) {
            const long i0 = -static_cast<long>(Int(-(t - paPunkt))) - 1;
            v = ms(j) + (m(i0) - ms(j)) * (-d / s) / (t - i0);
            return true;
        }
        if (d == 0) {
            v = ms(j);
            return true;
        }
    }
    return false;
}

// Between the calculation points i and i + 1, f of the way.
double mellan(const Punktrad& m, long i, double f) { return m(i) + f * (m(i + 1) - m(i)); }

// The common flow of the queries that keep their positions: ask "x:" and
// keep every position typed, or take the position the result screen hands
// on; then the value at the last position.
void datafraga(Form1& f, const char* ord, BArray<double, 0, 64>& pos, int& antal, Form1::Fragevarden varde) {
    Canvas& w = f.dev(1);
    double x = f.omfragax;
    if (f.omfraga == 0) {
        if (!f.fragapositioner(ord, x, &pos, &antal)) return;
    }
    const int fore = f.antdata;
    (f.*varde)(x);
    if (f.datklick != 0 && f.antdata > fore) {
        step([&] { w.print(f.datarader(f.antdata - 1), false); });
        if (w.currentX > 550) w.endLine();
        f.datay = w.currentY;
        f.datax = static_cast<float>(w.currentX);
    }
    w.fontBold = false;
    if (f.datklick == 0 && f.omfraga == 0) {
        f.omfragaklar = -1;
        f.zoombak_Click();
        f.omfragaklar = 0;
    }
}

// The typed position of x: from the left tip of the beam, to the centimetre.
std::string fragetikett(const Form1& f, double x) { return Trim(Str(Round(x - f.vkonsl, 2))); }

// Timber: the stiffness shown is that of one load duration; said once.
void styvnotering(Form1& f) {
    if (f.travald == 0 || f.styvnotis != 0) return;
    f.MsgBox(f.medd(409));
    f.styvnotis = -1;
}

}  // namespace

// A value as a query line shows it: three significant digits, two blanks.
std::string Form1::fragetal(double v) {
    std::string t = Str(v);
    tekfmt(t);
    return t;
}

void Form1::datarad(const std::string& t) {
    // The list holds 54 lines; later ones are dropped, and so is every line
    // after them until the list starts again.
    if (antdata >= datarader.lo && antdata <= datarader.hi) datarader(antdata) = t;
    ++antdata;
}

// The query lines answer the results they were asked of: a new analysis
// and the model reset empty the list and start it again, so that the lines
// that every run adds (the kept positions asked again, the note on kept
// reinforcement) never fill it.
void Form1::tomfragelista() {
    for (int i = 0; i <= std::min<int>(antdata, datarader.hi); ++i) datarader(i) = "";
    antdata = 0;
}

// Asks "x:" and reads the positions of the answer into x, one by one; with
// pos, each is kept (past the 65th it is answered, not kept). False when
// the question was cancelled or a position lies outside the beam, which
// ends the query after those before it.
bool Form1::fragapositioner(const char* ord, double& x, BArray<double, 0, 64>* pos, int* antal,
                            const std::function<void(double)>& var) {
    sistakom = ord;
    int count = 20;
    std::string prompt = "x:", deflt;
    inmat(inltext, count, prompt, deflt);
    if (count == 20) return false;
    Canvas& w = dev(1);
    w.fontBold = true;
    if (datklick != 0) {
        w.currentX = datax;
        w.currentY = datay;
    } else {
        w.currentY = 0;
        w.currentX = textslutx;
    }
    for (int i = 0; i <= count + 1; ++i) {
        const std::string typat = inltext(i);
        const Lage lage = balklage(i, x);
        if (lage != Lage::PaBalken) {
            w.fontBold = false;
            lagevagran(lage, typat, i > 0);
            return false;
        }
        if (pos != nullptr && *antal <= pos->hi) {
            (*pos)(*antal) = x;
            ++*antal;
        }
        if (var) var(x);
    }
    return true;
}

// The moment at x: of the current case, or the lower and the upper envelope.
void Form1::momentfraga(double x) {
    const double s = steg;
    const double u = x / s;
    const std::string etikett = " M(" + fragetikett(*this, x) + ")=";
    if (pkmod == 0 && akande == 0) {
        double v = 0;
        step([&] {
            if (!vidStod(*this, x, -vkons, antfack + hkons, momstod, moment, v))
                v = mellan(moment, static_cast<long>(Int(u)), u - Int(u));
        });
        step([&] {
            if (x == 0) v = moment(0);
            if (x == totlangd) v = moment(antdel);
        });
        datarad(etikett + fragetal(v));
        return;
    }
    step([&] {
        if (mmin(CLng(u)) == 0) return;
        msstod(-vkons) = inspmax(-vkons);
        msstod(antfack + hkons) = inspmax(antfack + hkons);
        double v = 0;
        step([&] {
            if (!vidStod(*this, x, 0, antfack, msmin, mmin, v)) {
                const double i = Int(u + paPunkt);
                v = mellan(mmin, static_cast<long>(i), u - i);
            }
        });
        datarad(etikett + fragetal(v));
    });
    step([&] {
        if (!(mmax(CLng(u)) > 0)) return;
        double v = 0;
        step([&] {
            // At a restrained end the envelope is carried straight on from
            // the two points beside it.
            if (x == 0 && stodpost(3, 0) != 0) {
                v = 2 * mmax(1) - mmax(2);
            } else if (x == totlangd && stodpost(3, antfack) != 0) {
                v = 2 * mmax(antdel - 1) - mmax(antdel - 2);
            } else if (x == vkonsl && stodpost(3, 1) != 0) {
                const long k1 = CLng(vkonsl / s + 1);
                v = 2 * mmax(k1) - mmax(k1 + 1);
            } else {
                const double i = Int(u + 0.001);
                v = mellan(mmax, static_cast<long>(i), u - i);
            }
        });
        datarad(etikett + fragetal(v));
    });
}

// The deflection at x in mm: of the current case, or the envelopes where
// they leave 0.1 mm. At a left end x = vkonsl (a cantilever's tip or a
// hidden end span's root) the value comes from the beam's interval to its
// right, at such a right end from the one to its left.
void Form1::nedbfraga(double x) {
    const double u = x / steg;
    long i = static_cast<long>(Int(u));
    if (x == vkonsl && vkonsl != 0) ++i;
    if (x == slutx && hkonsl != 0) --i;
    const double f = u - i;
    const std::string etikett = " y(" + fragetikett(*this, x) + ")=";
    auto varde = [&](const Punktrad& y) {
        double v = 0;
        step([&] { v = mellan(y, i, f); });
        return v;
    };
    if (pkmod == 0 && akande == 0) {
        datarad(etikett + fragetal(1000 * varde(nedb)));
        return;
    }
    const double upp = varde(nedbmax), ned = varde(nedbmin);
    if (upp > 0.0001) datarad(etikett + fragetal(1000 * upp));
    if (ned < -0.0001) datarad(etikett + fragetal(1000 * ned));
}

// The shear force at x. The shear of a step lies at its middle, so a value
// lies between the two steps around x; at the end supports, and at the
// support beside a cantilever or a hidden end span (element 1 or element
// antfack - 1), the reaction of that support. A cantilever's free tip has no
// support: it gets the shear beside it like any other point.
void Form1::tvarfraga(double x) {
    std::string pos = Str(x - vkonsl);
    tekfmt(pos);
    const std::string etikett = " V(" + Trim(pos) + ")=";
    const double w = x / steg - 0.5;
    auto varde = [&](const Punktrad& t, double wv) {
        double v = 0;
        step([&] {
            const double k = Int(wv);
            const double g = wv - k;
            v = (1 - g) * t(static_cast<long>(k)) + g * t(static_cast<long>(k) + 1);
        });
        return v;
    };
    if (pkmod == 0 && akande == 0) {
        double v = varde(tvarkr, w);
        step([&] {
            if (x == 0) v = std::abs(stodreak(0));
            if (x == totlangd) v = std::abs(stodreak(antfack));
            if (vkonsl != 0 && x == stodx(1)) v = std::abs(stodreak(1));
            if (hkonsl != 0 && x == stodx(antfack - 1)) v = std::abs(stodreak(antfack - 1));
        });
        datarad(etikett + fragetal(v));
        return;
    }
    // Both bounds are read at x. Left of the first step there is none: the
    // upper bound then takes the first step's.
    const double vmx = varde(vmax, std::max(w, 0.0));
    const double vmn = varde(vmin, w);
    if (vmx != 0 && vmn != 0)
        datarad(etikett + fragetal(vmx) + fragetal(vmn));
    else
        datarad(etikett + fragetal(vmx != 0 ? vmx : vmn));
}

// The rotation at x. At a left end that is a cantilever's tip or a hidden
// end span's root (x = vkonsl) one step to the right, and at such a right
// end one step to the left: the beam's own value, not the end stretch's.
void Form1::vinkelfraga(double x) {
    if (x == vkonsl && vkonsl != 0) x += steg;
    if (x == slutx && hkonsl != 0) x -= steg;
    const double u = x / steg;
    double v = 0;
    step([&] {
        const double i = Int(u + paPunkt);
        v = mellan(vinkand, static_cast<long>(i), u - i);
    });
    datarad(" r(" + fragetikett(*this, x) + ")=" + fragetal(v));
}

void Form1::styvfraga(double x) {
    double v = 0;
    step([&] { v = eipkt(CLng(x / steg)) * steg; });
    datarad(" EI(" + fragetikett(*this, x) + ")=" + fragetal(v));
}

void Form1::skjfraga(double x) {
    double v = 0;
    step([&] { v = gapkt(CLng(x / steg)) * antdel / 3.0 * steg; });
    datarad(" GA/beta(" + fragetikett(*this, x) + ")=" + fragetal(v));
}

void Form1::datamoment_Click() { datafraga(*this, "datamoment", datxmom, datflagg(2), &Form1::momentfraga); }

void Form1::datanedb_Click() {
    if (nkaktiv != 0) return;
    datafraga(*this, "datanedb", datxnedb, datflagg(1), &Form1::nedbfraga);
}

void Form1::datatvärk_Click() { datafraga(*this, "datatvärk", datxtvar, datflagg(5), &Form1::tvarfraga); }

void Form1::datevinkelä_Click() {
    if (btgval != 0)
        for (int i = 0; i <= antdel; ++i) vinkand(i) = mrdneg(i);
    datafraga(*this, "datevinkelä", datxvink, datflagg(3), &Form1::vinkelfraga);
}

void Form1::datastyv_Click() {
    styvnotering(*this);
    datafraga(*this, "datastyv", datxstyv, datflagg(4), &Form1::styvfraga);
}

void Form1::dataskj_Click() {
    styvnotering(*this);
    datafraga(*this, "dataskj", datxskj, datflaggskj, &Form1::skjfraga);
}

// The moment influence line shown: its ordinate at every typed position,
// each line printed at once where a click put the text position; nothing
// is kept.
void Form1::datmomin_Click() {
    Canvas& w = dev(1);
    double x = 0;
    const bool hel = fragapositioner("datmomin", x, nullptr, nullptr, [&](double xi) {
        const double u = xi / steg;
        double v = 0;
        step([&] { v = mellan(nedb, static_cast<long>(Int(u)), u - Int(u)); });
        datarad(" M(" + fragetikett(*this, xi) + ")=" + fragetal(v));
        if (datklick == 0) return;
        step([&] { w.print(datarader(antdata - 1), false); });
        if (w.currentX > 550) w.endLine();
        datay = w.currentY;
        datax = static_cast<float>(w.currentX);
    });
    w.fontBold = false;
    if (hel && datklick == 0) zoombak_Click();
}

// After a calculation the kept positions are asked again, kind by kind.
void Form1::omfragor() {
    if (omfragaklar != 0) return;
    omfraga = -1;
    struct Slag {
        void (Form1::*fraga)();
        BArray<double, 0, 64>& pos;
        int antal;
    };
    const Slag slag[] = {
        {&Form1::datanedb_Click, datxnedb, datflagg(1)},    {&Form1::datamoment_Click, datxmom, datflagg(2)},
        {&Form1::datevinkelä_Click, datxvink, datflagg(3)}, {&Form1::datastyv_Click, datxstyv, datflagg(4)},
        {&Form1::datatvärk_Click, datxtvar, datflagg(5)},   {&Form1::dataskj_Click, datxskj, datflaggskj},
    };
    for (const Slag& s : slag)
        for (int k = 0; k <= s.antal - 1 && k <= s.pos.hi; ++k) {
            omfragax = s.pos(k);
            (this->*s.fraga)();
        }
    omfraga = 0;
    omfragaklar = -1;
}
