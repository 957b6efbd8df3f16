/*
 * Makes the prompt font and breaks prompt text into lines for a box of fixed width, measured by
 * that font's unhinted advances.
 */
#include "app/promptlayout.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

namespace app {

QFont promptFont(const QFont& base) {
    QFont f = base;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Only a point-sized base is converted, at 96 pixels per inch: 10 points give 13.33, rounded
    // to 13, and never less than 1.
    if (base.pixelSize() <= 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pointSizeF() * 96 / 72))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QStringList promptLines(const QString& text, const QFont& font, double widthEm) {
    const QFontMetricsF metrics(font);
    const double width = widthEm * font.pixelSize();
    QStringList lines;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        QString line;
        bool hasWord = false;
        for (qsizetype i = 0; i < paragraph.size();) {
            const bool blank = paragraph[i] == QChar(' ');
            qsizetype j = i;
            while (j < paragraph.size() && (paragraph[j] == QChar(' ')) == blank) ++j;
            const QString piece = paragraph.mid(i, j - i);
            if (!blank) {
                // A word breaks the line only when a word is already on it, and a run of blanks
                // joins the line even past the width. Example: 24 em × 13 pixels gives a width of
                // 312.
                if (hasWord && metrics.horizontalAdvance(line + piece) > width) {
                    lines << line;
                    line.clear();
                }
                hasWord = true;
            }
            line += piece;
            i = j;
        }
        lines << line;
    }
    return lines;
}

}  // namespace app
