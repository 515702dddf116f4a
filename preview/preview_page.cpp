#include "preview/preview_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "preview/page_compose.h"
#include "style/style_block.h"

namespace tavisko {
namespace {

const QString kTemplateName = QStringLiteral("temp.tem");
const QString kPageName = QStringLiteral("temp.html");

PreviewResult Failure(PreviewFailure failure, const QString& path, const QString& reason = {}) {
    return PreviewResult{failure, path, reason};
}

// The whole template, read and closed. Returns a failed
// result, or ok() with the bytes in `bytes`.
PreviewResult ReadTemplate(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A dangling link or a missing folder on the way counts as missing too.
        if (!QFileInfo::exists(path)) {
            return Failure(PreviewFailure::TemplateMissing, path, file.errorString());
        }
        return Failure(PreviewFailure::TemplateUnreadable, path, file.errorString());
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Failure(PreviewFailure::TemplateUnreadable, path, file.errorString());
    }
    return PreviewResult{PreviewFailure::None, path, {}};
}

// Replaces the page whole, or leaves the former page as it was.
PreviewResult WritePage(const QString& path, const std::string& text) {
    QSaveFile file(path);
    // Unbuffered, so that every failing write is seen here: with Qt's write
    // buffer, a flush that fails inside commit() goes unnoticed (Qt 6.4) and
    // a truncated page would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failure(PreviewFailure::PageNotWritable, path, file.errorString());
    }
    // A short write reports no error; writing the rest again gives the
    // system's reason for it.
    qint64 written = 0;
    const auto size = static_cast<qint64>(text.size());
    while (written < size) {
        const qint64 n = file.write(text.data() + written, size - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return Failure(PreviewFailure::PageNotWritable, path, reason);
        }
        written += n;
    }
    if (!file.commit()) {
        return Failure(PreviewFailure::PageNotWritable, path, file.errorString());
    }
    return PreviewResult{PreviewFailure::None, path, {}};
}

}  // namespace

QString PreviewResult::message() const {
    const QString file = QDir::toNativeSeparators(path);
    QString text;
    switch (failure) {
    case PreviewFailure::None:
        return {};
    case PreviewFailure::TemplateMissing:
        text = QStringLiteral(u"テンプレート「%1」が見つかりません。").arg(file);
        break;
    case PreviewFailure::TemplateUnreadable:
        text = QStringLiteral(u"テンプレート「%1」を読み込めません。").arg(file);
        break;
    case PreviewFailure::TemplateNotUtf8:
        text = QStringLiteral(u"テンプレート「%1」は UTF-8 のテキストではありません。").arg(file);
        break;
    case PreviewFailure::TemplateTooShort:
        text = QStringLiteral(u"テンプレート「%1」は 3 行に足りません。").arg(file);
        break;
    case PreviewFailure::PageNotWritable:
        text = QStringLiteral(u"プレビューページ「%1」を書き込めません。").arg(file);
        break;
    }
    if (!systemReason.isEmpty()) {
        text += QStringLiteral(u"（%1）").arg(systemReason);
    }
    return text;
}

PreviewResult WritePreviewPage(const StyleSettings& settings) {
    return WritePreviewPage(settings, TemplatePath(), PagePath());
}

PreviewResult WritePreviewPage(const StyleSettings& settings, const QString& directory) {
    const QDir dir(directory);
    return WritePreviewPage(settings, dir.filePath(kTemplateName), dir.filePath(kPageName));
}

PreviewResult WritePreviewPage(const StyleSettings& settings, const QString& templatePath,
                               const QString& pagePath) {
    QByteArray bytes;
    if (PreviewResult read = ReadTemplate(templatePath, bytes); !read.ok()) {
        return read;
    }

    const ComposedPage page = ComposePreviewPage(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        [&settings] { return BuildStyleBlock(settings, LayoutMode::Compact, true); });
    switch (page.problem) {
    case TemplateProblem::None:
        break;
    case TemplateProblem::NotUtf8:
        return Failure(PreviewFailure::TemplateNotUtf8, templatePath);
    case TemplateProblem::TooFewLines:
        return Failure(PreviewFailure::TemplateTooShort, templatePath);
    }

    return WritePage(pagePath, page.text);
}

}  // namespace tavisko
