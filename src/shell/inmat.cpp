// The value-input dialog: one input box whose answer is cut into tokens and
// numbers.
#include "shell/form1.h"

#include <algorithm>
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

std::string Form1::ingetTalMening(const std::string& typat, bool eng) {
    return eng ? "\"" + typat + "\" is not a number." : "\"" + typat + "\" är inget tal.";
}

std::string Form1::forStortTalMening(const std::string& typat, bool eng) {
    return eng ? "\"" + typat + "\" is too large a number (at most 1e15)."
               : "\"" + typat + "\" är ett för stort tal (högst 1e15).";
}

void Form1::ingetTal(const std::string& typat) {
    felIIn(ingetTalMening(typat, false), ingetTalMening(typat, true));
}

bool Form1::rentInmat(int antal) {
    for (int i = 0; i <= antal + 1; ++i) {
        const std::string& token = inltext(i);
        if (!harTal(token)) continue;
        // A support number or distance may go on as a position expression
        // (2+1.5, 1-3) or a range (3_, 1_9); the commands that read a value
        // take the number alone.
        const std::string rest = efterTal(token);
        if (rest.empty() || (std::string_view("+-_").find(rest[0]) != std::string_view::npos && lageuttryck(token)))
            continue;
        ingetTal(token);
        return false;
    }
    return true;
}

bool Form1::talEllerOrd(int forst, int sist, std::initializer_list<std::string_view> ord) {
    for (int i = std::max(forst, 0); i <= std::min(sist, static_cast<int>(decltype(inltext)::hi)); ++i) {
        const std::string& token = inltext(i);
        if (token.empty() || ettTal(token)) continue;
        if (std::any_of(ord.begin(), ord.end(), [&](std::string_view w) { return sameText(token, w); })) continue;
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
    svarVagrat = false;
    // A refused answer stores nothing, not even the tokens before the one
    // refused: it reads as cancelled.
    auto vagrat = [&] {
        texts.clear();
        inltal.clear();
        inlord.clear();
        count = 20;
        svarVagrat = true;
    };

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

    // Ask; a cancel or an empty answer (blanks alone are none) changes
    // nothing more.
    const std::string answer = InputBox(prompt, "", offered, 1500, 5000);
    if (Trim(answer).empty()) return;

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
            vagrat();
            return;
        }
        if (!inomStorstaInmatning(token)) {
            felIIn(forStortTalMening(token, false), forStortTalMening(token, true));
            vagrat();
            return;
        }
        if (!sista) {
            inlord(k) = token;
            count = k;
            rest = LTrim(rest.substr(blank + 1));
        }
        inltal(k) = Val(token);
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
