/*
 * Implements the fields of Filrader. Each field first asks skriver(): a writing pass appends the
 * value's text through skriv, and any other pass reads the next line through las or lastal. The
 * variable is replaced only when laser() holds, so the checking pass leaves the model alone.
 * Counts read through skuggat are kept in skuggor_, keyed by the variable's address, so that
 * galler and lastFran can give the file's count while the variable is unchanged.
 */
#include "project/filrader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numeric.h"

using namespace rt;

Filrader::Filrader() : lage_(Lage::skriv) {}

Filrader::Filrader(Lage lage, const std::vector<std::string>& rader) : lage_(lage), rader_(rader) {}

std::string Filrader::las() {
    // aktuell_ is set before the end check, so a refusal names the missing line: reading a fourth
    // line from a 3-line file gives radnr() 4.
    aktuell_ = nasta_ + 1;
    if (slut()) fault("the file ends too early");
    sista_ = rader_[nasta_++];
    return sista_;
}

double Filrader::lastal() {
    const std::string s = las();
    if (!harTal(s)) fault("a number was expected");
    const double x = Val(s);
    // A number larger in size than kLargestInput refuses the file rather than entering the model.
    if (std::fabs(x) > kLargestInput) fault("a number beyond the model's range");
    return x;
}

double Filrader::tal(double& v) {
    if (skriver()) {
        skriv(Str(v));
        return v;
    }
    const double x = lastal();
    if (laser()) v = x;
    return x;
}

float Filrader::tal(float& v) {
    if (skriver()) {
        skriv(Str(v));
        return v;
    }
    const float x = static_cast<float>(lastal());
    if (laser()) v = x;
    return x;
}

int Filrader::heltal(int& v, const std::string& efter) {
    if (skriver()) {
        skriv(Str(v) + efter);
        return v;
    }
    const int x = CInt(lastal());
    if (laser()) v = x;
    return x;
}

int Filrader::skuggat(int& v, const std::string& efter, int minst) {
    if (skriver()) {
        skriv(Str(v) + efter);
        return v;
    }
    // The floor is what tells the callers apart: antal passes 0, so -3 reads as 0, and styrtal
    // passes the lowest int, so any value stands.
    const int x = std::max(CInt(lastal()), minst);
    if (laser()) v = x;
    // The value is recorded in the checking pass too, since later blocks are sized by it while the
    // variable keeps its old value.
    skuggor_[&v] = x;
    return x;
}

// A count below 0 means none, as the reader takes it: it is written as 0,
// so that a save reads back to the same lines.
int Filrader::antal(int& v, const std::string& efter) {
    if (!skriver()) return skuggat(v, efter, 0);
    // A count of -2 is written as 0, which reads back as 0.
    const int n = std::max(v, 0);
    skriv(Str(n) + efter);
    return n;
}

int Filrader::styrtal(int& v, const std::string& efter) {
    return skuggat(v, efter, std::numeric_limits<int>::min());
}

int Filrader::galler(const int& v) const {
    auto it = skuggor_.find(&v);
    return it == skuggor_.end() ? v : it->second;
}

std::string Filrader::text(std::string& v) {
    if (skriver()) {
        skriv(v);
        return v;
    }
    std::string s = las();
    if (laser()) v = s;
    return s;
}

std::string Filrader::text(ui::ComboBox& c) {
    if (skriver()) {
        skriv(c.text());
        return c.text();
    }
    std::string s = las();
    if (laser()) c.setText(s);
    return s;
}

std::string Filrader::rad(const std::string& s) {
    if (skriver()) {
        skriv(s);
        return s;
    }
    return las();
}

double Filrader::varde(double v, const std::string& efter) {
    if (skriver()) {
        skriv(Str(v) + efter);
        return v;
    }
    return lastal();
}
