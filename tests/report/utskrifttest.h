// A beam for the print tests, typed and loaded as a user does: spans 5 + 5 m,
// HEA200 in S275, safety class 3 with close tolerances (gamma 1.2), 10 kN/m
// over the beam and 20 kN at 2.5 m, and a document header.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/testhost.h"

inline void provbalk(Form1& f, ScriptedDialogs& dialogs) {
    f.lutcos = 1;
    runHintsSeen(f);
    for (char c : std::string("5 5")) f.Text3.userKey(c);
    f.Text3.userKey(13);
    f.Combo19.setText("S275J");
    f.Combo18.setText("3");
    f.Combo20.setText(f.medd(190));
    f.Command9_Click();
    dialogs.inputs.push_back("200");
    f.valdkod = 0;
    std::string nyckel = "hea";
    f.profval(nyckel);
    dialogs.inputs.push_back("10");
    f.trap_Click();
    dialogs.inputs.push_back("20 2.5");
    f.plast_Click();
    f.projnamn = "Projekt A";
    f.littera = "K-01";
    f.dokumentnamn = "Balk 1";
    f.konstruktor = "AB";
}

// The texts the printer drew, in order.
inline std::vector<std::string> skrivna(const vb::RecordingCanvas& p) { return p.texts(); }

inline bool skrev(const vb::RecordingCanvas& p, const std::string& t) {
    const auto v = p.texts();
    return std::find(v.begin(), v.end(), t) != v.end();
}

// The first text operation whose text is t, or nullptr.
inline const vb::DrawOp* text(const vb::RecordingCanvas& p, const std::string& t) {
    for (const vb::DrawOp& op : p.ops)
        if (op.kind == vb::DrawOp::Text && op.text == t) return &op;
    return nullptr;
}

// The input page drawn afresh on the printer, in the report's frame and font.
inline void skrivsida(Form1& f, vb::RecordingCanvas& p) {
    p.ops.clear();
    p.scale(-55, -180, 670, 765);
    p.fontName = "Arial";
    p.fontSize = 8;
    p.fontBold = false;
    f.indatasida(0);
}
