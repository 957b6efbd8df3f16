// The prestressing steps of the panel's OK: not built yet. Until they are,
// OK with prestressing on stores the panel and computes no tendon force.
#include "shell/form1.h"

void Form1::strandType() {}

void Form1::tendonProfileFromGrid() {}

bool Form1::prestressingBranch() { return true; }
