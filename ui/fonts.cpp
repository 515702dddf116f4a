#include "ui/fonts.h"

#include <qpa/qplatformfontdatabase.h>

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace tavisko::ui {
namespace {

// The designed face, then the installed faces that stand in for it, best
// first: IPA's proportional Gothic has the same metrics class and covers
// every character of the captions.
const QStringList& GothicFaces() {
    static const QStringList faces = {QStringLiteral("ＭＳ Ｐゴシック"),
                                      QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                      QStringLiteral("IPA Pゴシック"),
                                      QStringLiteral("Noto Sans CJK JP")};
    return faces;
}

// Whether Qt's font database has a family of that name. (QFontDatabase::
// hasFamily also counts a name that fontconfig's rules turn into an
// installed one.)
bool Installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Gives the first installed stand-in the designed face's name in Qt's font
// database, as Qt does with a face's other names; returns whether there was
// one. Qt looks a face it does not have up through fontconfig's fall-backs,
// once for each face and script (some 2.5 M instructions each, nine
// before the window's first paint), to load the same stand-in in the end.
bool NameStandInAsDesignedFace() {
    const QStringList& faces = GothicFaces();
    for (qsizetype i = 1; i < faces.size(); ++i) {
        if (Installed(faces[i])) {
            QPlatformFontDatabase::registerAliasToFontFamily(faces[i], faces[0]);
            return true;
        }
    }
    return false;
}

// The families a Gothic font asks for: the designed face alone where Qt
// finds it by that name, installed or given to a stand-in; otherwise every
// face in order, the first installed one winning.
QStringList GothicFamilies() {
    static const bool named = [] {
        if (Installed(GothicFaces()[0])) return true;
        if (!NameStandInAsDesignedFace()) return false;
        // The database forgets the name when it is rebuilt (fonts added or
        // removed); then the stand-in takes it again.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { NameStandInAsDesignedFace(); });
        return true;
    }();
    return named ? GothicFaces().first(1) : GothicFaces();
}

}  // namespace

QFont GothicFont(double points) {
    QFont font;
    font.setFamilies(GothicFamilies());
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
