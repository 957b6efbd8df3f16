// The whole window at one moment: every variable of the window and every
// control's properties, to be put back when a command ends without being
// carried out.
#pragma once

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "shell/form1.h"

template <class... Del>
class Tillstand {
public:
    explicit Tillstand(const Form1& f)
        : delar_(static_cast<const Del&>(f)...), kontroller_(f.controls.properties()), rubrik_(f.caption()) {}
    void aterstall(Form1& f) const {
        ((static_cast<Del&>(f) = std::get<Del>(delar_)), ...);
        f.controls.restore(kontroller_);
        f.setCaption(rubrik_);
    }

private:
    std::tuple<Del...> delar_;
    std::vector<std::any> kontroller_;
    std::string rubrik_;
};
using Helbild = Tillstand<ShellState, ModelState, LoadsState, SectionsState, AnalysisState, RunState, DrawingState,
                          ResultsState, ProjectState, SteelState, ConcreteInputState, ConcreteDesignState, TimberState,
                          ReportState, ReportPagesState, HelpState>;
