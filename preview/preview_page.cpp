#include "preview/preview_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

// The file a page name stands for: symbolic links are followed, so that a
// page that is a link has the file it points to replaced and stays a link.
// A chain of links that does not end (a loop) leaves the name as it is.
QString FollowLinks(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 128; ++depth) {
        if (!file.isSymLink()) return file.filePath();
        file.setFile(file.symLinkTarget());
    }
    return path;
}

// A file in the page's folder that no other name there has, created for
// writing only with the given permission bits (less the umask). Returns its
// descriptor, or -1 with errno set.
int CreateTemporary(const QByteArray& page, mode_t mode, QByteArray& name) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = page + '.';
        for (int i = 0; i < 6; ++i) {
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        }
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of text to fd. Returns 0, or the errno of the write that
// failed: a short write reports no error, so the rest is written again
// until the system gives its reason.
int WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// Replaces the page whole, or leaves the former page as it was: the text
// goes into a new file in the same folder, which then takes the page's name
// in one step, so that a reader (the web view) sees either page but never a
// part, and a failure on the way removes the new file.
//
// The new file is not forced to disk (no fsync): the page is made anew by
// every preview from the template and the settings, so a crash of the
// system that takes it away (the page may then come back empty) loses
// nothing the next preview does not write again, while waiting for the
// disk made up most of the writer's time (often several milliseconds, at
// times tens) for each preview and each live update.
//
// The page keeps the permissions it had. A page that its owner made
// read-only is not replaced, also for root, whom the system would let write
// it: the same failure an ordinary user gets. Nor is a page this process
// may not write, though the folder would let it replace the file.
PreviewResult WritePage(const QString& path, const std::string& text) {
    const auto failed = [&path](int error) {
        return Failure(PreviewFailure::PageNotWritable, path, SystemReason(error));
    };
    const QByteArray page = QFile::encodeName(FollowLinks(path));
    struct stat former {};
    const bool exists = ::stat(page.constData(), &former) == 0;
    if (exists) {
        if (S_ISDIR(former.st_mode)) return failed(EISDIR);
        if (S_ISREG(former.st_mode) && (former.st_mode & S_IWUSR) == 0) return failed(EACCES);
        if (::faccessat(AT_FDCWD, page.constData(), W_OK, AT_EACCESS) != 0) return failed(errno);
    }
    // A new page gets the usual bits of a new file; the new file for a
    // former page stays private until it has that page's bits.
    QByteArray temporary;
    const int fd = CreateTemporary(page, exists ? 0600 : 0666, temporary);
    if (fd < 0) return failed(errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(error);
    };
    if (const int error = WriteAll(fd, text); error != 0) return abandon(error);
    if (exists && ::fchmod(fd, former.st_mode & 07777) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(error);
    }
    // Swapping the two names and then removing the former page under the
    // new file's name is as atomic for a reader as a rename over the page,
    // but the file system does not start writing the new file out on the
    // spot, as ext4 does when a rename replaces a file (that alone took
    // 0.4 ms at the median and near 4 ms one time in ten). Where the file
    // system cannot swap, the rename does it. The new page is in place once
    // swapped; should the former one's removal fail, it is merely left
    // beside it under the temporary name.
    if (exists && S_ISREG(former.st_mode) &&
        ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, page.constData(), RENAME_EXCHANGE) ==
            0) {
        ::unlink(temporary.constData());
        return PreviewResult{PreviewFailure::None, path, {}};
    }
    if (::rename(temporary.constData(), page.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(error);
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
