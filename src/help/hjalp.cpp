// The main window's side of the help window.
#include "shell/form1.h"

void Form1::visahuvud(bool synlig) {
    huvudsynlig = synlig;
    if (onVisibleChanged) onVisibleChanged();
}

// The main window hides and the help window shows; it is made and loaded
// the first time.
void Form1::visahjalp() {
    visahuvud(false);
    if (!form3) {
        form3 = std::make_unique<Form3>(*this, hjalpyta ? hjalpyta() : std::make_unique<rt::RecordingCanvas>());
        if (onHelpCreated) onHelpCreated(*form3);
    }
    form3->visa();
}
