// The lines of a project file, one value a line. One description of each
// part of the file drives three passes over it: writing the model out,
// checking a file without touching the model, and reading the checked file
// into the model. A field names its variable once; the pass decides whether
// the variable is written out, only checked, or replaced.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/controls.h"

class Filrader {
public:
    enum class Lage { skriv, prova, las };

    // A pass that writes: the lines collect in rader().
    Filrader();
    // A pass over the lines of a file: checking or reading.
    Filrader(Lage lage, const std::vector<std::string>& rader);

    bool skriver() const { return lage_ == Lage::skriv; }
    // True only in the pass that reads into the model: actions of the reader
    // beyond storing fields run only then.
    bool laser() const { return lage_ == Lage::las; }
    bool slut() const { return nasta_ >= rader_.size(); }
    const std::vector<std::string>& rader() const { return rader_; }
    // Number of the line being read (from 1; past the end of a short file,
    // the first missing line), for the message of a refusal.
    size_t radnr() const { return aktuell_; }

    // Fields. Each returns the value as it stands in the file: the one written,
    // or the one read. Numbers are written in number form and read by their
    // numeric prefix; a line without one refuses the file.
    double tal(double& v);
    float tal(float& v);
    // A 16-bit integer: rounded half to even, a value outside -32768..32767
    // refuses the file.
    // A text after the number (" g", " trap") is written and ignored on reading.
    int heltal(int& v, const std::string& efter = "");
    // The number of lines of a block: one below 0 reads as 0, an empty block.
    // In the checking pass the value read stands in for the variable (see
    // galler).
    int antal(int& v, const std::string& efter = "");
    // A value that later parts of the file depend on, read as it stands.
    int styrtal(int& v, const std::string& efter = "");
    // The value of a count in force: the one read from this file, else the
    // variable's.
    int galler(const int& v) const;
    // True when this file has given the count.
    bool lastFran(const int& v) const { return skuggor_.count(&v) != 0; }
    std::string text(std::string& v);
    std::string text(ui::ComboBox& c);
    // A line that no variable holds: written as given, read and returned.
    std::string rad(const std::string& s);
    // A number that no variable holds: written as given; read, checked and
    // returned.
    double varde(double v, const std::string& efter = "");
    // The line last written or read.
    const std::string& sista() const { return sista_; }

private:
    int skuggat(int& v, const std::string& efter, int minst);
    std::string las();
    double lastal();
    void skriv(const std::string& s) {
        rader_.push_back(s);
        sista_ = s;
    }

    Lage lage_;
    std::vector<std::string> rader_;
    size_t nasta_ = 0;
    size_t aktuell_ = 0;
    std::string sista_;
    std::map<const int*, int> skuggor_;
};
