#include "preview/preview_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "preview/page_compose.h"
#include "style/input_limit.h"
#include "style/style_block.h"

namespace tavisko {
namespace {

const QString kTemplateName = QStringLiteral("temp.tem");
const QString kPageName = QStringLiteral("temp.html");

PreviewResult Failure(PreviewFailure failure, const QString& path, const QString& reason = {}) {
    return PreviewResult{failure, path, reason};
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The whole template, read and closed. Returns a failed result, or ok()
// with the bytes in `bytes`. Only a regular file is read: the file is
// opened without blocking, so that a FIFO with no writer cannot freeze the
// window in open(), and what was opened is checked, not the name, so that
// nothing can be swapped in between. A file past the input limit is not
// read at all.
PreviewResult ReadTemplate(const QString& path, std::string& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A dangling link or a missing folder on the way counts as missing too.
        const PreviewFailure failure = error == ENOENT || error == ENOTDIR
                                           ? PreviewFailure::TemplateMissing
                                           : PreviewFailure::TemplateUnreadable;
        return Failure(failure, path, SystemReason(error));
    }
    const auto unreadable = [&](const QString& reason) {
        ::close(fd);
        return Failure(PreviewFailure::TemplateUnreadable, path, reason);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return unreadable(SystemReason(errno));
    if (S_ISDIR(info.st_mode)) return unreadable(SystemReason(EISDIR));
    if (!S_ISREG(info.st_mode)) return unreadable(QStringLiteral(u"通常のファイルではありません"));
    const auto tooLarge = QStringLiteral(u"%1 を超えています").arg(QLatin1String(kInputLimitText));
    if (static_cast<std::uintmax_t>(info.st_size) > kInputLimitBytes) return unreadable(tooLarge);

    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return unreadable(SystemReason(errno));
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(got) > kInputLimitBytes - bytes.size())
            return unreadable(tooLarge);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return PreviewResult{PreviewFailure::None, path, {}};
}

// Replaces the page whole, or leaves the former page as it was.
//
// The page keeps the permissions it had. A page that its owner made
// read-only is not replaced, also for root, whom the system would let write
// it: the same failure an ordinary user gets.
PreviewResult WritePage(const QString& path, const std::string& text) {
    struct stat former {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &former) == 0;
    if (exists && S_ISREG(former.st_mode) && (former.st_mode & S_IWUSR) == 0) {
        return Failure(PreviewFailure::PageNotWritable, path, SystemReason(EACCES));
    }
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
    // The new file replaces the old one on commit; give it the old one's
    // permission bits first.
    if (exists && S_ISREG(former.st_mode) && ::fchmod(file.handle(), former.st_mode & 07777) != 0) {
        const QString reason = SystemReason(errno);
        file.cancelWriting();
        return Failure(PreviewFailure::PageNotWritable, path, reason);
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
    std::string bytes;
    if (PreviewResult read = ReadTemplate(templatePath, bytes); !read.ok()) {
        return read;
    }

    const ComposedPage page = ComposePreviewPage(
        bytes, [&settings] { return BuildStyleBlock(settings, LayoutMode::Compact, true); });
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
