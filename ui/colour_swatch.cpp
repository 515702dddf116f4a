#include "ui/colour_swatch.h"

#include <QMouseEvent>
#include <QPalette>

namespace tavisko::ui {

ColourSwatch::ColourSwatch(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setToolTip(QStringLiteral("色選択"));
}

QColor ColourSwatch::colour() const {
    return palette().color(QPalette::Window);
}

void ColourSwatch::setColour(const QColor& colour) {
    QPalette swatchPalette = palette();
    // The disabled look keeps the colour too: a disabled swatch still shows it.
    swatchPalette.setColor(QPalette::Window, colour);
    setPalette(swatchPalette);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    // Taken here so that the press does not reach the frame below.
    event->accept();
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    event->accept();
}

}  // namespace tavisko::ui
