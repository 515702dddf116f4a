#include "ui/fonts.h"

#include <QStringList>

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

}  // namespace tavisko::ui
