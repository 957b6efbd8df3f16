// The help window's menus and topics, and the general description of the
// program, in Swedish and English.
#pragma once

#include <vector>

struct Hjalpmeny {
    const char* namn;
    const char* sv;
    const char* en;
};

// One menu item of the help window. A topic with no text (`sv` null) is a
// command of the help window itself; an empty text shows an empty box.
struct Hjalpamne {
    const char* namn;
    const char* meny;  // the name of its menu
    const char* rubriksv;
    const char* rubriken;
    const char* sv;
    const char* en;
};

const std::vector<Hjalpmeny>& hjalpmenyer();
const std::vector<Hjalpamne>& hjalpamnen();

// The general description: the heading, then its lines, as the window shows
// them (`fonster`) or as the page prints them.
struct Beskrivning {
    const char* rubrik;
    std::vector<const char*> rader;
};
const Beskrivning& beskrivning(bool engelska, bool fonster);
