// The calculation command.
#include "shell/form1.h"

using namespace vb;

// Least form: no analysis yet; the model is prepared and drawn, as the
// editing commands expect of a calculation.
void Form1::run_Click() {
    forbered(0);
    ritindata(0, 0);
}
