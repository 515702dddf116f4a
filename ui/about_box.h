// The About box: product name, version, maker and the maker's web address,
// with one button to close it. Loaded afresh for every opening; when shown
// it centres its five visible controls on its outer width.
#pragma once

#include <QDialog>

namespace tavisko::ui {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The left edge, in twips, of a control of the given width on a window
    // of the given outer width (borders included): (W div 2) - (w div 2).
    static int CentredLeft(int outerWidth, int width);

    // Sets the left edges of Label1, Label2, Label3, Text1 and Command1 for
    // an outer width in twips; tops and sizes stay as designed.
    void centreControls(int outerWidthTwips);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace tavisko::ui
