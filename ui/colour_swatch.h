// A small framed label beside a colour field that shows the colour last
// picked for it and opens the colour dialog when clicked, or when Space or
// Enter is pressed while it has the keyboard focus.
#pragma once

#include <QColor>
#include <QLabel>

namespace tavisko::ui {

class ColourSwatch : public QLabel {
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    QColor colour() const;
    void setColour(const QColor& colour);

signals:
    // A left click released over the swatch, or Space, Return or Enter while
    // it has the focus. A disabled swatch gets neither mouse nor key events
    // and takes no focus, so it never emits this.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavisko::ui
