#include "ui/preview_view.h"

#include <QPointF>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "preview/preview_styles.h"

namespace tavisko::ui {
namespace {

const QString StylesScript = QStringLiteral("tavisko-preview-styles");
const QString PlaceScript = QStringLiteral("tavisko-scroll-place");

// Puts source in place of the view's script of that name. It runs at the
// document's creation, before the first paint, in a world of its own that
// keeps it apart from any script of the template.
void SetScript(QWebEngineView& view, const QString& name, const QString& source) {
    QWebEngineScriptCollection& scripts = view.page()->scripts();
    for (const QWebEngineScript& old : scripts.find(name)) scripts.remove(old);
    if (source.isEmpty()) return;
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    scripts.insert(script);
}

void LoadOrReload(QWebEngineView& view, const QUrl& shown, const QUrl& page) {
    if (shown == page) {
        view.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    } else {
        view.load(page);
    }
}

}  // namespace

void SetPreviewStyles(QWebEngineView& view, const StyleSettings& settings) {
    SetScript(view, StylesScript,
              QString::fromStdString(PreviewStyleScript(BuildPreviewStyles(settings))));
}

void ShowPreviewPage(QWebEngineView& view, const QUrl& page, const StyleSettings& settings) {
    SetPreviewStyles(view, settings);
    SetScript(view, PlaceScript, QString());
    LoadOrReload(view, view.url(), page);
}

void UpdatePreviewPage(QWebEngineView& view, const QUrl& page, const StyleSettings& settings) {
    SetPreviewStyles(view, settings);
    const QPointF place = view.page()->scrollPosition();
    // Scrolling as soon as the document is parsed puts the page at its place
    // before the engine paints it.
    SetScript(view, PlaceScript,
              QStringLiteral("history.scrollRestoration = 'manual'; "
                             "document.addEventListener('DOMContentLoaded', () => "
                             "window.scrollTo(%1, %2));")
                  .arg(place.x())
                  .arg(place.y()));
    LoadOrReload(view, view.url().adjusted(QUrl::RemoveFragment), page);
}

}  // namespace tavisko::ui
