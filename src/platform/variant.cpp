/*
 * Converts a Variant that is empty, a number or a text into a number or a text. num is stricter
 * than Val: the whole trimmed text must be one decimal number, otherwise it faults with "Type
 * mismatch". text writes numbers by CStr, without the leading blank.
 */
#include "platform/variant.h"

#include "platform/numeric.h"
#include "platform/text.h"

namespace rt {

double Variant::num() const {
    if (isEmpty()) return 0;
    if (isNumber()) return std::get<double>(v_);
    const std::string t = Trim(std::get<std::string>(v_));
    if (t.empty()) fault("Type mismatch");
    // Whole text must be a number: compare the numeric prefix with the text.
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false, point = false, ok = true;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else if ((c == 'E' || c == 'e') && digits) {
            // An exponent needs digits before it, at least one digit after its optional sign, and
            // must end the text: "1e5" passes, but "1e", "e5" and "&H10" fault.
            size_t j = i + 1;
            if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
            if (j == t.size()) { ok = false; break; }
            for (; j < t.size(); ++j)
                if (t[j] < '0' || t[j] > '9') ok = false;
            i = t.size();
            break;
        } else { ok = false; break; }
    }
    if (!ok || !digits) fault("Type mismatch");
    return Val(t);
}

std::string Variant::text() const {
    if (isEmpty()) return "";
    if (isText()) return std::get<std::string>(v_);
    return CStr(std::get<double>(v_));
}

}  // namespace rt
