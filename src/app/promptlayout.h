// The prompt of the input box, laid out at a fixed width: its long prompts
// push each alternative onto a line of its own by runs of blanks, sized for
// a box of that width in the program's sans font.
#pragma once

#include <QFont>
#include <QStringList>

namespace app {

// The box's width in em: the normal layout of the prompts and the English
// ones, and the Swedish big-text layout.
inline constexpr double kPromptWidthEm = 24;
inline constexpr double kBigPromptWidthEm = 28;

// The font the prompts are laid out in: the program's sans font at the pixel
// size nearest to `base`, with unhinted advances so that widths keep the
// font's own proportions at every size.
QFont promptFont(const QFont& base);

// Breaks `text` into lines of at most `widthEm` em of `font` (whose size is
// given in pixels), only at blanks. Every blank is kept: a run of blanks may
// hang past the edge, and the next word then starts a new line; a word wider
// than the box stands alone on its line. Line feeds in the text end lines.
QStringList promptLines(const QString& text, const QFont& font, double widthEm);

}  // namespace app
