// The random tip under a new beam.
#pragma once

// Tip number r, 1..35.
const char* tipstext(int r);
