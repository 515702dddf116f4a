#include "ui/preview_view.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>

#include "preview/preview_styles.h"

namespace tavisko::ui {
namespace {

const QString StylesScript = QStringLiteral("tavisko-preview-styles");
const QString PlaceScript = QStringLiteral("tavisko-scroll-place");
// How long a live update waits for the page to say where it is scrolled to.
constexpr int PlaceAnswerMs = 1000;

// Puts source in place of the view's script of that name, run in the given
// world. It runs at the document's creation, before the first paint and
// before any script of the page.
void SetScript(QWebEngineView& view, const QString& name, const QString& source,
               QWebEngineScript::ScriptWorldId world) {
    QWebEngineScriptCollection& scripts = view.page()->scripts();
    const QList<QWebEngineScript> former = scripts.find(name);
    // Unchanged settings leave the script as it is: each change of the
    // collection is sent over to the engine's page process.
    const bool unchanged = source.isEmpty()
                               ? former.isEmpty()
                               : former.size() == 1 && former.first().sourceCode() == source &&
                                     former.first().worldId() == world;
    if (unchanged) return;
    for (const QWebEngineScript& old : former) scripts.remove(old);
    if (source.isEmpty()) return;
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    scripts.insert(script);
}

// How much of a page the view reads to see whether it names a font of the
// list; a longer page gets the stand-ins unread.
constexpr off_t PageScanLimit = off_t{4} * 1024 * 1024;

// Whether the page at that address may need the font stand-ins
// (MayNameStandInFace). Only a local regular file up to the scan limit is
// read, without blocking in open(); anything else may, and gets them.
bool PageMayNameStandInFace(const QUrl& page) {
    if (!page.isLocalFile()) return true;
    const QByteArray path = QFile::encodeName(page.toLocalFile());
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    struct stat info {};
    std::string text;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= PageScanLimit;
    if (read) {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (read && done < text.size()) {
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR) continue;
            read = got > 0;
            if (read) done += static_cast<std::size_t>(got);
        }
        // A page that shrank as it was read is read as far as it went.
        text.resize(done);
    }
    ::close(fd);
    return !read || MayNameStandInFace(text);
}

void LoadOrReload(QWebEngineView& view, const QUrl& shown, const QUrl& page) {
    if (shown == page) {
        view.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    } else {
        view.load(page);
    }
}

}  // namespace

void SetPreviewStyles(QWebEngineView& view, const QUrl& page, const StyleSettings& settings) {
    // The page's own world: a world of its own costs a script context for
    // each page loaded, which the engine keeps long after (about 17 MiB more
    // in its page process after 50 previews). The script runs before any
    // script of the page, as one function that leaves no name behind, so
    // the page can neither change what it does nor see more of it than the
    // style sheet, which is seen from every world alike.
    const std::string css = BuildPreviewStyles(settings, PageMayNameStandInFace(page));
    SetScript(view, StylesScript,
              css.empty() ? QString() : QString::fromStdString(PreviewStyleScript(css)),
              QWebEngineScript::MainWorld);
}

void ShowPreviewPage(QWebEngineView& view, const QUrl& page, const StyleSettings& settings) {
    SetPreviewStyles(view, page, settings);
    SetScript(view, PlaceScript, QString(), QWebEngineScript::MainWorld);
    LoadOrReload(view, view.url(), page);
}

void UpdatePreviewPage(QWebEngineView& view, const QUrl& page, const StyleSettings& settings,
                       QPointF place) {
    SetPreviewStyles(view, page, settings);
    // Scrolling as soon as the document is parsed puts the page at its place
    // before the engine paints it. The page's own world, as for the styles;
    // scrollTo is taken when the document is made, before any script of the
    // page could replace it.
    SetScript(view, PlaceScript,
              QStringLiteral("(function () { const scrollTo = window.scrollTo.bind(window); "
                             "history.scrollRestoration = 'manual'; "
                             "document.addEventListener('DOMContentLoaded', () => "
                             "scrollTo(%1, %2)); })();")
                  .arg(place.x())
                  .arg(place.y()),
              QWebEngineScript::MainWorld);
    LoadOrReload(view, view.url().adjusted(QUrl::RemoveFragment), page);
}

}  // namespace tavisko::ui

namespace tavisko::ui {

void AskScrollPlace(QWebEngineView& view, QObject* context, std::function<void(QPointF)> done) {
    // A view that has shown no page yet has no place to keep.
    if (view.url().isEmpty()) {
        done(QPointF());
        return;
    }
    // The answer and the time-out race; whichever comes first gives the
    // place, the other finds the call answered.
    auto pending = std::make_shared<std::function<void(QPointF)>>(std::move(done));
    const auto answer = [pending](QPointF place) {
        if (!*pending) return;
        const auto call = std::exchange(*pending, nullptr);
        call(place);
    };
    QPointer<QWebEngineView> guard(&view);
    const auto fallback = [guard, answer] {
        answer(guard ? guard->page()->scrollPosition() : QPointF());
    };
    QTimer::singleShot(PlaceAnswerMs, context, fallback);
    view.page()->runJavaScript(
        QStringLiteral("[window.scrollX, window.scrollY]"), QWebEngineScript::MainWorld,
        [context = QPointer<QObject>(context), answer, fallback](const QVariant& value) {
            if (context == nullptr) return;
            const QVariantList xy = value.toList();
            if (xy.size() != 2) return fallback();
            answer(QPointF(xy[0].toDouble(), xy[1].toDouble()));
        });
}

}  // namespace tavisko::ui
