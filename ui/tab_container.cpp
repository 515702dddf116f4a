#include "ui/tab_container.h"

#include <QFrame>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "ui/fonts.h"

namespace tavisko::ui {
namespace {

// Every tab gets an equal share of the strip, as on a one-row tab strip with
// a fixed number of tabs, so that a tab's place does not depend on the font.
class EvenTabBar : public QTabBar {
public:
    explicit EvenTabBar(QWidget* parent) : QTabBar(parent) {
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setDrawBase(false);
    }

    // A caption wider than its tab is drawn narrower and, where needed,
    // smaller rather than cut off.
    QFont captionFont(int index) const {
        constexpr int Margin = 6;
        return FontToFit(font(), tabText(index), tabRect(index).width() - Margin);
    }

protected:
    QSize tabSizeHint(int index) const override {
        const int n = count();
        if (n == 0) return QTabBar::tabSizeHint(index);
        // Spread the remainder over the first tabs so the row fills exactly.
        const int share = width() / n + (index < width() % n ? 1 : 0);
        return QSize(share, height());
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        const int selected = currentIndex();
        for (int i = 0; i < count(); ++i) {
            if (i != selected) paintTab(painter, i);
        }
        if (selected >= 0) paintTab(painter, selected);
    }

private:
    void paintTab(QStylePainter& painter, int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.setFont(captionFont(index));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        QRect textRect = option.rect;
        if (index == currentIndex()) textRect.translate(0, -1);
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, option.text);
    }
};

}  // namespace

TabContainer::TabContainer(int stripHeight, QWidget* parent)
    : QWidget(parent), tabs_(new EvenTabBar(this)), stripHeight_(stripHeight) {
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showPage(index); });
    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs from anywhere in the
    // window, as on other tabbed windows.
    auto step = [this](int by) {
        if (count() > 0) setCurrentIndex((currentIndex() + by + count()) % count());
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [step] { step(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [step] { step(-1); });
}

QWidget* TabContainer::addPage(const QString& caption) {
    auto* page = new QFrame(this);
    page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    page->setAutoFillBackground(true);
    page->setGeometry(0, stripHeight_, width(), height() - stripHeight_);
    pages_.append(page);
    tabs_->addTab(caption);
    showPage(tabs_->currentIndex());
    return page;
}

int TabContainer::count() const {
    return static_cast<int>(pages_.size());
}

int TabContainer::currentIndex() const {
    return tabs_->currentIndex();
}

void TabContainer::setCurrentIndex(int index) {
    tabs_->setCurrentIndex(index);
}

QWidget* TabContainer::page(int index) const {
    return pages_.value(index);
}

QFont TabContainer::captionFont(int index) const {
    return static_cast<const EvenTabBar*>(tabs_)->captionFont(index);
}

QTabBar* TabContainer::tabBar() const {
    return tabs_;
}

void TabContainer::resizeEvent(QResizeEvent*) {
    tabs_->setGeometry(0, 0, width(), stripHeight_);
    for (QWidget* page : pages_)
        page->setGeometry(0, stripHeight_, width(), height() - stripHeight_);
}

void TabContainer::showPage(int index) {
    for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
    // Raised pages last: the strip stays on top of the pages' frames.
    tabs_->raise();
}

}  // namespace tavisko::ui
