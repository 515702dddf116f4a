// A small framed label beside a colour field that shows the colour last
// picked for it and opens the colour dialog when clicked.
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
    // A left click released over the swatch. A disabled swatch gets no mouse
    // events, so it never emits this.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tavisko::ui
