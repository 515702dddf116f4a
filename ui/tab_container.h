// The tab container: a strip of equally wide tabs in one row over a stack of
// pages. Each page is placed exactly under the strip, so that a control at
// (x, y) twips of the design sits at (x, y) from the container's top left.
#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

namespace tavisko::ui {

class TabContainer : public QWidget {
    Q_OBJECT

public:
    // The strip takes the top stripHeight pixels of the container.
    explicit TabContainer(int stripHeight, QWidget* parent = nullptr);

    // Adds a tab and returns its page, an empty widget for the caller to fill.
    QWidget* addPage(const QString& caption);

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget* page(int index) const;
    QTabBar* tabBar() const;
    // The font the strip draws the caption of tab index in: the container's
    // own, or where the caption is wider than its tab the one that fits it.
    QFont captionFont(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);

    QTabBar* tabs_;
    QList<QWidget*> pages_;
    int stripHeight_;
};

}  // namespace tavisko::ui
