#include "ui/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace tavisko::ui {

QFont GothicFont(double points) {
    QFont font;
    // The first installed family wins; IPA's proportional Gothic has the same
    // metrics class and covers every character of the captions.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont TitleFont() {
    QFont font;
    font.setFamilies({QStringLiteral("CenturyOldst"), QStringLiteral("Century Schoolbook"),
                      QStringLiteral("C059"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(18);
    font.setBold(true);
    return font;
}

void FitTextToWidth(QLabel& label) {
    QFont font = label.font();
    const int needed = QFontMetrics(font).horizontalAdvance(label.text()) + 6;
    if (needed > label.width()) {
        font.setStretch(std::max(60, 100 * label.width() / needed));
        label.setFont(font);
    }
}

}  // namespace tavisko::ui
