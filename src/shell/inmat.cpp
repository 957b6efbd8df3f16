// The value-input dialog: one input box whose answer is cut into tokens and
// numbers.
#include "shell/form1.h"

#include <cmath>

using namespace rt;

// The number of a token; one beyond the size of anything the program
// works with is refused like one beyond the range of a double.
double Form1::inmattal(const std::string& token) {
    const double x = Val(token);
    if (std::fabs(x) > kLargestInput) fault("Overflow");
    return x;
}

void Form1::felIIn(const std::string& sv, const std::string& en) {
    MsgBox(engelska != 0 ? "Error in input: " + en : "Fel i in: " + sv, mbOKOnly);
}

void Form1::ingetTal(const std::string& typat) {
    felIIn("\"" + typat + "\" är inget tal.", "\"" + typat + "\" is not a number.");
}

namespace {

// What follows the number that a token begins with (blanks inside left
// out): "x" of "3x", "" of "1e4", "+1.5" of "2+1.5".
std::string efterTalet(const std::string& token) {
    std::string t;
    for (char c : token)
        if (c != ' ' && c != '\t') t.push_back(c);
    if (t.size() >= 2 && t[0] == '&') return "";
    size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) ++i;
    if (i < t.size() && std::string_view("EeDd").find(t[i]) != std::string_view::npos) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        size_t k = j;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        if (k > j) i = k;
    }
    return t.substr(i);
}

}  // namespace

bool Form1::rentInmat(int antal) {
    for (int i = 0; i <= antal + 1; ++i) {
        const std::string& token = inltext(i);
        if (!harTal(token)) continue;
        // A support number or distance may go on as a position expression
        // (2+1.5, 1-3) or a range (3_).
        const std::string rest = efterTalet(token);
        if (rest.empty() || std::string_view("+-_").find(rest[0]) != std::string_view::npos) continue;
        ingetTal(token);
        return false;
    }
    return true;
}

void Form1::inmat(BArray<std::string, 0, 62>& texts, int& count, std::string& prompt, std::string& deflt) {
    // Reset.
    for (int i = 0; i <= 19; ++i) {
        inltal(i) = 0;
        inlord(i) = "";
        texts(i) = "";
    }
    count = 20;

    // The prefilled text: the section input's own texts in its two modes.
    const bool heightPrompt = prompt == medd(366);
    std::string offered;
    if (dimlage1 != 0) {
        offered = heightPrompt ? dimtext2 : dimtext1;
    } else if (dimlage2 != 0) {
        if (!dimtext5.empty()) dimtext3 = dimtext5;
        offered = heightPrompt ? dimtext3 : dimtext4;
    } else {
        offered = deflt;
        dimtext5.clear();
    }
    if (travald != 0) offered = deflt;

    // Ask; a cancel or an empty answer changes nothing more.
    const std::string answer = InputBox(prompt, "", offered, 1500, 5000);
    if (answer.empty()) return;

    // Keep the answer as typed; store it for the section input.
    deflt = answer;
    std::string rest = Trim(answer);
    if (dimlage1 != 0) {
        (heightPrompt ? dimtext1 : dimtext2) = rest;
    } else if (dimlage2 != 0) {
        (heightPrompt ? dimtext4 : dimtext3) = rest;
    }

    // Decimal comma.
    rest = Replace(rest, ",", ".");

    // The first token goes back into the prompt.
    size_t blank = rest.find(' ');
    count = -1;
    if (blank != std::string::npos && prompt != medd(220)) prompt = rest.substr(0, blank);
    // Tokens separated by runs of blanks, the last one after the last blank.
    // An answer of more tokens than the working store holds, or with a
    // number beyond the largest input, counts as cancelled after its
    // message, so that no command goes on with part of it.
    for (bool sista = false; !sista;) {
        blank = rest.find(' ');
        sista = blank == std::string::npos;
        const std::string token = rest.substr(0, blank);
        const int k = count + 1;
        if (!sista && k > decltype(inlord)::hi) {
            felIIn("fler än" + Str(decltype(inlord)::hi + 2) + " värden.",
                   "more than" + Str(decltype(inlord)::hi + 2) + " values.");
            count = 20;
            return;
        }
        const double x = ValOr(token, HUGE_VAL);
        if (!(std::fabs(x) <= kLargestInput)) {
            felIIn("\"" + token + "\" är ett för stort tal (högst 1e15).",
                   "\"" + token + "\" is too large a number (at most 1e15).");
            count = 20;
            return;
        }
        if (!sista) {
            inlord(k) = token;
            count = k;
            rest = LTrim(rest.substr(blank + 1));
        }
        inltal(k) = x;
        texts(k) = token;
    }

    // "ä" is the end of the beam, measured from the first support.
    for (int i = 0; i <= count + 1; ++i) {
        if (texts(i) == "ä" || texts(i) == "Ä") {
            inltal(i) = slutx - vkonsl;
            texts(i) = Str(inltal(i));
        }
    }
}
