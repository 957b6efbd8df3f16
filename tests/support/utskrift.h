// The print tests' beam and what the printer drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/testhost.h"

// The beam, typed and loaded as a user does: spans 5 + 5 m, HEA200 in S275,
// safety class 3 with close tolerances (gamma 1.2), 10 kN/m over the beam
// and 20 kN at 2.5 m, and a document header. Given as the user's actions on the controls (keys, menu items,
// buttons) rather than the TestHost verbs, so that the window tests can build it in a window of their own.
inline void provbalk(Form1& f, ScriptedDialogs& dialogs) {
    runHintsSeen(f);
    for (char c : std::string("5 5")) f.Text3.userKey(c);
    f.Text3.userKey(13);
    f.stålkval.userClick();
    f.Combo19.setText("S275J");
    f.Combo18.setText("3");
    f.Combo20.setText(f.medd(190));
    f.Command9.userClick();
    dialogs.inputs.push_back("200");
    f.hea.userClick();
    dialogs.inputs.push_back("10");
    f.trap.userClick();
    dialogs.inputs.push_back("20 2.5");
    f.plast.userClick();
    // The document header as the header boxes of the file panel leave it:
    // the panel opens only to save or to print, which the tests do later.
    f.projnamn = "Projekt A";
    f.littera = "K-01";
    f.dokumentnamn = "Balk 1";
    f.konstruktor = "AB";
}

// The texts the printer drew, in order.
inline std::vector<std::string> skrivna(const rt::RecordingCanvas& p) { return p.texts(); }

inline bool skrev(const rt::RecordingCanvas& p, const std::string& t) {
    const auto v = p.texts();
    return std::find(v.begin(), v.end(), t) != v.end();
}

// The first text operation whose text is t, or nullptr.
inline const rt::DrawOp* skrivenText(const rt::RecordingCanvas& p, const std::string& t) {
    for (const rt::DrawOp& op : p.ops)
        if (op.kind == rt::DrawOp::Text && op.text == t) return &op;
    return nullptr;
}

// The input page drawn afresh on the printer, in the report's frame and font.
inline void skrivsida(Form1& f, rt::RecordingCanvas& p) {
    p.ops.clear();
    p.scale(-55, -180, 670, 765);
    p.fontName = "Arial";
    p.fontSize = 8;
    p.fontBold = false;
    f.indatasida(0);
}
