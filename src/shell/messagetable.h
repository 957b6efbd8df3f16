// The program's texts in Swedish and English: the message table and the
// captions that the language fill gives the window's controls.
#pragma once

#include <span>

namespace texts {

// The text of a key in one language: a fixed text, or `prefix` followed by
// the text that key `from` has after the same fill. Neither (text nullptr and
// from -1): the language gives the key no text and the fill leaves it alone.
struct Text {
    const char* text;
    const char* prefix;
    int from;
};

struct Message {
    int key;
    Text sv;
    Text en;
    const char* svBig;      // Swedish layout for big Windows text, or nullptr
    const char* svVariant;  // Swedish word of the letterhead variant, or nullptr
};

// A control's English caption: a fixed text, or the text of message `from`.
struct Caption {
    const char* control;
    const char* text;
    int from;
};

// A control's English tooltip; "" clears it.
struct ToolTip {
    const char* control;
    const char* text;
};

// A panel label the Swedish fill lays out: its big-text caption and its
// normal caption (nullptr: the normal fill leaves the caption alone).
struct SwedishCaption {
    const char* control;
    const char* big;
    const char* normal;
};

// In key order.
std::span<const Message> messages();
// In the order the fill sets them.
std::span<const Caption> englishCaptions();
std::span<const ToolTip> englishToolTips();
std::span<const SwedishCaption> swedishCaptions();

}  // namespace texts
