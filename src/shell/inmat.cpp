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
    inlsvar = answer;
    deflt = answer;
    std::string rest = Trim(answer);
    if (dimlage1 != 0) {
        (heightPrompt ? dimtext1 : dimtext2) = rest;
    } else if (dimlage2 != 0) {
        (heightPrompt ? dimtext4 : dimtext3) = rest;
    }

    // Decimal comma.
    rest = Replace(rest, ",", ".");

    try {
        // The first token goes back into the prompt.
        size_t blank = rest.find(' ');
        count = -1;
        if (blank != std::string::npos && prompt != medd(220)) prompt = rest.substr(0, blank);
        // Tokens separated by runs of blanks. The working store holds 25
        // tokens: a longer answer faults here and is refused below.
        while ((blank = rest.find(' ')) != std::string::npos) {
            const int k = count + 1;
            const std::string token = rest.substr(0, blank);
            inlord(k) = token;
            count = k;
            rest = LTrim(rest.substr(blank + 1));
            inltal(k) = inmattal(token);
            texts(k) = token;
        }
        // The last token.
        inltal(count + 1) = inmattal(rest);
        texts(count + 1) = rest;
    } catch (const Fault&) {
        // The answer counts as cancelled, so that no command goes on with
        // part of it.
        MsgBox("Fel i in", mbOKOnly);
        count = 20;
        return;
    }

    // "ä" is the end of the beam, measured from the first support.
    for (int i = 0; i <= count + 1; ++i) {
        if (texts(i) == "ä" || texts(i) == "Ä") {
            inltal(i) = slutx - vkonsl;
            texts(i) = Str(inltal(i));
        }
    }
}
