#include "ui/fonts.h"

#include <QEvent>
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

QFont FontToFit(const QFont& font, const QString& text, int width) {
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width || natural == 0) return font;
    QFont fitted = font;
    fitted.setStretch(std::max(MinCaptionStretch, 100 * std::max(width, 0) / natural));
    constexpr double Step = 0.25;
    double points = font.pointSizeF();
    while (points > Step && QFontMetrics(fitted).horizontalAdvance(text) > width) {
        points -= Step;
        fitted.setPointSizeF(points);
    }
    return fitted;
}

void FitTextToWidth(QLabel& label) {
    // Room for the text: what a label draws it in, less a small margin.
    constexpr int Margin = 6;
    label.setFont(FontToFit(label.font(), label.text(), label.width() - Margin));
}

namespace {

// Fits its label at the label's first show event, then goes.
class FitAtFirstShow : public QObject {
public:
    explicit FitAtFirstShow(QLabel& label) : QObject(&label) { label.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            FitTextToWidth(*static_cast<QLabel*>(watched));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void FitTextToWidthWhenShown(QLabel& label) {
    new FitAtFirstShow(label);
}

}  // namespace tavisko::ui
