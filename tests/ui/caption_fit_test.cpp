// Every caption of the main window and the About box fits its control, and
// one that had to be narrowed stays legible. CTest runs this program at the
// scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR): the design keeps its logical
// size and is drawn with more pixels, so nothing may be cut off at any of
// them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <cmath>

#include "ui/about_box.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/tab_container.h"

namespace tavisko::ui {
namespace {

// The width a caption is drawn at, in percent of its natural width.
int DrawnStretch(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
}

int Advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// The room a check box or option button leaves its caption: its width less
// the indicator and the gap after it.
int CaptionRoom(const QAbstractButton& button) {
    const QStyle& style = *button.style();
    const bool radio = button.inherits("QRadioButton");
    const int indicator = style.pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
    const int gap = style.pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
        &button);
    return button.width() - indicator - gap;
}

// Checks every caption under root: labels, check boxes, option buttons,
// push buttons, frame titles and one-line text boxes with a fixed text.
// Returns how many captions it checked.
int ExpectCaptionsFit(const QWidget& root) {
    int checked = 0;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        } else {
            EXPECT_LE(Advance(label->font(), label->text()), label->contentsRect().width());
        }
        EXPECT_GE(DrawnStretch(label->font()), MinCaptionStretch);
        ++checked;
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->inherits("QTabBar")) continue;
        if (button->objectName().startsWith(QStringLiteral("qt_"))) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        const int text = Advance(button->font(), button->text());
        if (qobject_cast<const QPushButton*>(button) != nullptr) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            EXPECT_LE(text + margin, button->width());
        } else {
            EXPECT_LE(text, CaptionRoom(*button));
        }
        ++checked;
    }
    for (const QGroupBox* frame : root.findChildren<QGroupBox*>()) {
        if (frame->title().isEmpty()) continue;
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_LE(Advance(frame->font(), frame->title()), frame->width());
        ++checked;
    }
    for (const QLineEdit* box : root.findChildren<QLineEdit*>()) {
        if (!box->objectName().startsWith(QStringLiteral("Text"))) continue;
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_LE(Advance(box->font(), box->text()), box->contentsRect().width());
        ++checked;
    }
    return checked;
}

TEST(CaptionFitTest, WindowKeepsItsDesignedSizeDrawnAtTheScreenScale) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget& client = *window.centralWidget();
    EXPECT_EQ(client.size(), QSize(457, 349));
    const QPixmap picture = client.grab();
    const double scale = window.devicePixelRatioF();
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::lround(457 * scale)),
                                    static_cast<int>(std::lround(349 * scale))));
}

TEST(CaptionFitTest, EveryCaptionOfTheWindowFits) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A caption is fitted when it first shows: each page is shown once.
    for (int page = window.tabs()->count() - 1; page >= 0; --page) {
        window.tabs()->setCurrentIndex(page);
    }
    // The fixed captions of the eight pages, their frames and the buttons.
    EXPECT_GT(ExpectCaptionsFit(*window.centralWidget()), 100);
}

TEST(CaptionFitTest, EveryTabCaptionFitsItsTabAtALegibleWidth) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const TabContainer& tabs = *window.tabs();
    const QFont stripFont = tabs.tabBar()->font();
    for (int i = 0; i < tabs.count(); ++i) {
        const QString caption = tabs.tabBar()->tabText(i);
        SCOPED_TRACE(caption.toStdString());
        const QFont font = tabs.captionFont(i);
        EXPECT_LE(Advance(font, caption), tabs.tabBar()->tabRect(i).width());
        EXPECT_GE(DrawnStretch(font), MinCaptionStretch);
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(stripFont).family());
    }
}

TEST(CaptionFitTest, EveryCaptionOfTheAboutBoxFits) {
    AboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // Title, version, maker, address and OK.
    EXPECT_EQ(ExpectCaptionsFit(about), 5);
}

TEST(FontToFitTest, NarrowsDownToTheLegibleLeastThenShrinks) {
    const QFont base = GothicFont();
    const QString text = QStringLiteral("スクロールバー");
    const int natural = Advance(base, text);
    struct Case {
        const char* what;
        int width;
        bool narrowed;  // drawn narrower than natural
        bool smaller;   // at a smaller size than base
    };
    const Case cases[] = {
        {"wide enough", natural + 10, false, false},
        {"exactly wide enough", natural, false, false},
        {"a little too narrow", natural * 95 / 100, true, false},
        {"far too narrow", natural * 60 / 100, true, true},
        {"much too narrow", natural * 30 / 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont fitted = FontToFit(base, text, c.width);
        EXPECT_LE(Advance(fitted, text), c.width);
        EXPECT_GE(DrawnStretch(fitted), MinCaptionStretch);
        EXPECT_EQ(DrawnStretch(fitted) < 100, c.narrowed);
        EXPECT_EQ(fitted.pointSizeF() < base.pointSizeF(), c.smaller);
        // The largest size of quarter points that fits: a quarter point more
        // would not.
        if (c.smaller) {
            QFont larger = fitted;
            larger.setPointSizeF(fitted.pointSizeF() + 0.25);
            EXPECT_GT(Advance(larger, text), c.width);
        }
        EXPECT_EQ(fitted.family(), base.family());
        EXPECT_EQ(fitted.families(), base.families());
    }
}

// Qt's font matching, as it logs it: a face it does not have shows as
// "NO MATCH FOUND" before it asks fontconfig for fall-backs.
class FontMatchLog {
public:
    FontMatchLog() {
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& message) {
                if (qstrcmp(context.category, "qt.text.font.match") == 0) lines() << message;
            });
    }
    ~FontMatchLog() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=false"));
    }
    static QStringList& lines() {
        static QStringList all;
        return all;
    }

private:
    QtMessageHandler previous_;
};

// The window's Japanese font at a size no control uses, so that Qt matches
// it anew, as it does for each new size and script.
void ExpectGothicFoundByItsOwnName(double points) {
    const QFont font = GothicFont(points);
    FontMatchLog log;
    EXPECT_GT(Advance(font, QStringLiteral("スクロールバー 文字 Tab 12")), 0);
    EXPECT_FALSE(FontMatchLog::lines().join(u'\n').contains(QStringLiteral("NO MATCH FOUND")))
        << FontMatchLog::lines().join(u'\n').toStdString();
    EXPECT_EQ(font.families().value(0), "ＭＳ Ｐゴシック");
    const QStringList faces = {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "Noto Sans CJK JP"};
    EXPECT_TRUE(faces.contains(QFontInfo(font).family())) << QFontInfo(font).family().toStdString();
}

TEST(GothicFontTest, QtFindsTheDesignedFaceByNameWithoutAskingForFallBacks) {
    ExpectGothicFoundByItsOwnName(13.5);
}

TEST(GothicFontTest, TheNameHoldsAfterTheFontDatabaseIsRebuilt) {
    // Adding and removing a font makes Qt rebuild its database.
    const int added =
        QFontDatabase::addApplicationFont("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf");
    ASSERT_NE(added, -1);
    ASSERT_TRUE(QFontDatabase::removeApplicationFont(added));
    ExpectGothicFoundByItsOwnName(14.5);
}

}  // namespace
}  // namespace tavisko::ui
