// The main window: every variable of the program (one state struct per
// subsystem), every control, and every procedure under its own name. Each
// subsystem folder declares its procedures in its procs.inc and defines them
// in its own sources.
#pragma once

#include <functional>
#include <string>

#include "platform/bounded.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numeric.h"
#include "platform/services.h"
#include "platform/step.h"
#include "platform/text.h"
#include "platform/variant.h"

#include "analysis/state.h"
#include "concrete/design/state.h"
#include "concrete/input/state.h"
#include "drawing/state.h"
#include "help/state.h"
#include "loads/state.h"
#include "model/state.h"
#include "project/state.h"
#include "report/pages/state.h"
#include "report/state.h"
#include "results/state.h"
#include "run/state.h"
#include "sections/state.h"
#include "shell/state.h"
#include "steel/state.h"
#include "timber/state.h"

class Form1 : public ShellState,
              public ModelState,
              public LoadsState,
              public SectionsState,
              public AnalysisState,
              public RunState,
              public DrawingState,
              public ResultsState,
              public ProjectState,
              public SteelState,
              public ConcreteInputState,
              public ConcreteDesignState,
              public TimberState,
              public ReportState,
              public ReportPagesState,
              public HelpState {
public:
    explicit Form1(rt::Services& services);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    rt::Services& sys;
    ui::Registry controls;

    // The window's caption.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& s);
    std::function<void()> onCaptionChanged;  // the view's title follows

    // The services the procedures call by these names: the message box,
    // the input box, the drawing devices and the files.
    int MsgBox(const std::string& txt, int buttons = rt::mbOKOnly, const std::string& title = "");
    std::string InputBox(const std::string& prompt, const std::string& title = "",
                         const std::string& deflt = "", double xTwips = -1, double yTwips = -1);
    // Drawing device: 0 the printer, 1 the window.
    rt::Canvas& dev(int device) { return device == 0 ? sys.printer : sys.window; }
    rt::Files& files() { return sys.files; }
    // The lock on the history folder this window keeps its copies in
    // (historikMapp), held while the window lives.
    rt::FolderLock historikLas;

#include "shell/controls.inc"

#include "shell/handlers.inc"

#include "analysis/procs.inc"
#include "concrete/design/procs.inc"
#include "concrete/input/procs.inc"
#include "drawing/procs.inc"
#include "help/procs.inc"
#include "loads/procs.inc"
#include "model/procs.inc"
#include "project/procs.inc"
#include "report/pages/procs.inc"
#include "report/procs.inc"
#include "results/procs.inc"
#include "run/procs.inc"
#include "sections/procs.inc"
#include "shell/procs.inc"
#include "steel/procs.inc"
#include "timber/procs.inc"

private:
    void design();
    void wireHandlers();
    std::string caption_;
};
