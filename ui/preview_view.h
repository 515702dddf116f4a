// Showing the preview page in a web view, with the preview-only styles
// (preview/preview_styles.h) added by a script of the view's own page, so
// that the file on disk stays the template with the block and nothing more.
#pragma once

#include <QPointF>
#include <QUrl>
#include <functional>

#include "style/style_settings.h"

class QObject;
class QWebEngineView;

namespace tavisko::ui {

// Sets the script that adds the preview-only styles for settings to every
// page the view loads from now on, in place of the one set before. It acts
// at the next load. The font stand-ins go in when the page at page may
// name one of the list's fonts (MayNameStandInFace; the page is read from
// its file); a page that needs no preview-only style gets no script at all.
void SetPreviewStyles(QWebEngineView& view, const QUrl& page, const StyleSettings& settings);

// The Preview command's showing: the page at page with the styles of
// settings, by a load, or by a reload past any cache when the view already
// shows that address (the same address again would keep the former
// content).
void ShowPreviewPage(QWebEngineView& view, const QUrl& page, const StyleSettings& settings);

// A live update's showing: as ShowPreviewPage, but an address that differs
// only in its fragment (after a click on a link within the page) counts as
// the same, and the new page opens at place, where the page shown was
// scrolled to (AskScrollPlace).
// The engine's own restoring of the place on a reload is switched off: it
// lands a pixel short at each reload, which adds up over many updates.
void UpdatePreviewPage(QWebEngineView& view, const QUrl& page, const StyleSettings& settings,
                       QPointF place);

// Asks the page the view shows where it is scrolled to and gives the answer
// to done, once: at once for a view that has shown no page yet, else on the
// event loop. The view's own scrollPosition() learns of a scroll only with
// the engine's next frame, which on a busy machine comes well after a live
// update's pause; the page itself knows at once. Without an answer within a
// second, done gets the view's own figure.
void AskScrollPlace(QWebEngineView& view, QObject* context, std::function<void(QPointF)> done);

}  // namespace tavisko::ui
