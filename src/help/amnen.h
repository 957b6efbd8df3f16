// The help window's menus and topics, and the general description of the
// program. They are Swedish whatever the language of the run.
#pragma once

#include <vector>

struct Hjalpmeny {
    const char* namn;
    const char* rubrik;
};

// One menu item of the help window. A topic with no text is a command of
// the help window itself; an empty text shows an empty box.
struct Hjalpamne {
    const char* namn;
    const char* meny;  // the name of its menu
    const char* rubrik;
    const char* text;
};

const std::vector<Hjalpmeny>& hjalpmenyer();
const std::vector<Hjalpamne>& hjalpamnen();

// The general description: the heading, then its lines, as the window shows
// them (`fonster`) or as the page prints them.
struct Beskrivning {
    const char* rubrik;
    std::vector<const char*> rader;
};
const Beskrivning& beskrivning(bool fonster);
