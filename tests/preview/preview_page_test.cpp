// WritePreviewPage with the directory overload: the page it writes, and on
// each failure the former temp.html unchanged, no temporary file left, no
// file left open and a result naming the file and the failure.
//
// Tests run as root, where permission bits stop nothing: failures come from
// a directory in the way of a file name, bytes that are not UTF-8, and a
// file size limit (RLIMIT_FSIZE) that makes a real write fail.
#include "preview/preview_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "style/style_block.h"
#include "tests/support/file_size_limit.h"

namespace tavisko {
namespace {

// QCoreApplication::applicationDirPath() needs an application object.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override { app_ = new QCoreApplication(argc_, argv_); }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[24] = "tavisko_preview_test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication* app_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

const QByteArray kTemplate =
    "<!DOCTYPE html>\r\n<html lang=\"ja\">\r\n<head><title>見本</title>\r\n"
    "</head>\r\n<body>\rの本文\n二行目</body>\r\n</html>";
const QByteArray kFormerPage = "<html>former page 以前のページ</html>\r\n";

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every entry of the folder, hidden ones included, so that a left-over
// temporary file shows.
QStringList Entries(const QString& dir) {
    QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Every entry under the folder, in subfolders too, as paths relative to it.
QStringList EntriesBelow(const QString& dir) {
    QStringList names;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    return names;
}

// The number of open file descriptors of this process (Linux).
int OpenFiles() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

StyleSettings SampleSettings() {
    StyleSettings settings;
    settings.T_Cmb_Font[0] = "ＭＳ Ｐゴシック";
    settings.T_Cmb_FontSize1[0] = "12";
    settings.L_Check_Bold[0] = true;
    settings.L_T_Color[3] = "#FF0000";
    return settings;
}

QByteArray ExpectedPage(const StyleSettings& settings) {
    const std::string block = BuildStyleBlock(settings, LayoutMode::Compact, true);
    return "<!DOCTYPE html>\r\n<html lang=\"ja\">\r\n<head><title>見本</title>\r\n" +
           QByteArray::fromStdString(block) +
           "</head>\r\n<body>\r\nの本文\n二行目</body>\r\n</html>\r\n";
}

class PreviewPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        templatePath_ = dir_.filePath(QStringLiteral("temp.tem"));
        pagePath_ = dir_.filePath(QStringLiteral("temp.html"));
        filesBefore_ = OpenFiles();
    }

    // After a failure: the former page byte for byte, only the two files in
    // the folder, no file left open, and the result about `path`.
    void ExpectFailure(const PreviewResult& result, PreviewFailure failure, const QString& path) {
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.failure, failure);
        EXPECT_EQ(result.path, path);
        EXPECT_TRUE(result.message().contains(QDir::toNativeSeparators(path)))
            << result.message().toStdString();
        EXPECT_EQ(OpenFiles(), filesBefore_);
    }

    void ExpectFormerPageKept() {
        EXPECT_EQ(ReadBytes(pagePath_), kFormerPage);
        EXPECT_EQ(Entries(dir_.path()), (QStringList{"temp.html", "temp.tem"}));
    }

    QTemporaryDir dir_;
    QString templatePath_;
    QString pagePath_;
    int filesBefore_ = 0;
};

TEST_F(PreviewPageTest, WritesPageWithExactBytes) {
    WriteBytes(templatePath_, kTemplate);
    const StyleSettings settings = SampleSettings();

    const PreviewResult result = WritePreviewPage(settings, dir_.path());

    ASSERT_TRUE(result.ok()) << result.message().toStdString();
    EXPECT_EQ(result.path, pagePath_);
    EXPECT_TRUE(result.message().isEmpty());
    EXPECT_EQ(ReadBytes(pagePath_), ExpectedPage(settings));
    EXPECT_EQ(Entries(dir_.path()), (QStringList{"temp.html", "temp.tem"}));
    EXPECT_EQ(OpenFiles(), filesBefore_);
    EXPECT_EQ(ReadBytes(templatePath_), kTemplate) << "the template is only read";
}

TEST_F(PreviewPageTest, ReplacesLongerFormerPageWhole) {
    WriteBytes(templatePath_, kTemplate);
    WriteBytes(pagePath_, QByteArray(100000, 'x'));

    ASSERT_TRUE(WritePreviewPage(StyleSettings{}, dir_.path()).ok());

    EXPECT_EQ(ReadBytes(pagePath_), ExpectedPage(StyleSettings{}));
    EXPECT_EQ(Entries(dir_.path()), (QStringList{"temp.html", "temp.tem"}));
}

TEST_F(PreviewPageTest, SameSettingsWriteSamePage) {
    WriteBytes(templatePath_, kTemplate);
    ASSERT_TRUE(WritePreviewPage(SampleSettings(), dir_.path()).ok());
    const QByteArray first = ReadBytes(pagePath_);
    ASSERT_TRUE(WritePreviewPage(SampleSettings(), dir_.path()).ok());
    EXPECT_EQ(ReadBytes(pagePath_), first);
}

// One failure of the file steps: how the folder is laid out before, which
// file the result names, and what is left afterwards. Paths are relative to
// a fresh temporary folder.
struct FailureCase {
    const char* what;
    std::function<void(const QDir&)> prepare;
    const char* folder = "";  // the folder given to WritePreviewPage; "" for the scratch folder
    PreviewFailure failure;
    const char* failedFile;                  // the file the result names
    const char* messagePart = nullptr;       // further text of the message
    bool systemReason = false;               // whether the system's reason is given
    int systemError = 0;                     // when set, the reason is this error's text
    const char* formerPageAt = "temp.html";  // where the former page lies, byte for byte
    QStringList entriesAfter;                // everything in the folder afterwards
};

TEST_F(PreviewPageTest, FailuresKeepTheFormerPageAndNameTheFile) {
    auto file = [](const char* name, QByteArray bytes) {
        return [name, bytes](const QDir& dir) { WriteBytes(dir.filePath(name), bytes); };
    };
    auto both = [](auto first, auto second) {
        return [first, second](const QDir& dir) {
            first(dir);
            second(dir);
        };
    };
    auto folder = [](const char* name) {
        return [name](const QDir& dir) { ASSERT_TRUE(dir.mkdir(name)); };
    };
    const auto formerPage = file("temp.html", kFormerPage);
    const FailureCase cases[] = {
        {.what = "template missing",
         .prepare = formerPage,
         .failure = PreviewFailure::TemplateMissing,
         .failedFile = "temp.tem",
         .messagePart = "見つかりません",
         .entriesAfter = {"temp.html"}},
        {.what = "template is a folder",
         .prepare = both(folder("temp.tem"), formerPage),
         .failure = PreviewFailure::TemplateUnreadable,
         .failedFile = "temp.tem",
         .systemReason = true,
         .systemError = EISDIR,
         .entriesAfter = {"temp.html", "temp.tem"}},
        // The given folder is a file, so the template path runs under a file.
        {.what = "folder is a regular file",
         .prepare = file("plain", kFormerPage),
         .folder = "plain",
         .failure = PreviewFailure::TemplateMissing,
         .failedFile = "plain/temp.tem",
         .systemReason = true,
         .formerPageAt = "plain",
         .entriesAfter = {"plain"}},
        {.what = "template not UTF-8",
         .prepare = both(file("temp.tem",
                              "<html>\r\n<head>\r\n<title>\x83\x65\x83\x58\x83\x67"
                              "</title>\r\n</head>\r\n"),
                         formerPage),
         .failure = PreviewFailure::TemplateNotUtf8,
         .failedFile = "temp.tem",
         .messagePart = "UTF-8",
         .entriesAfter = {"temp.html", "temp.tem"}},
        // Lines that end with a LF alone make one single line.
        {.what = "template too short",
         .prepare =
             both(file("temp.tem", "<html>\n<head>\n<title>t</title>\n</head>\n"), formerPage),
         .failure = PreviewFailure::TemplateTooShort,
         .failedFile = "temp.tem",
         .entriesAfter = {"temp.html", "temp.tem"}},
        // A FIFO with no writer would block in open(); a device never ends.
        {.what = "template is a FIFO",
         .prepare = both(
             [](const QDir& dir) {
                 ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("temp.tem")), 0644), 0);
             },
             formerPage),
         .failure = PreviewFailure::TemplateUnreadable,
         .failedFile = "temp.tem",
         .messagePart = "通常のファイルではありません",
         .entriesAfter = {"temp.html", "temp.tem"}},
        {.what = "template is a device",
         .prepare = both(
             [](const QDir& dir) {
                 ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("temp.tem")));
             },
             formerPage),
         .failure = PreviewFailure::TemplateUnreadable,
         .failedFile = "temp.tem",
         .messagePart = "通常のファイルではありません",
         .entriesAfter = {"temp.html", "temp.tem"}},
        // A sparse file: no disk space, and it is refused before any read.
        {.what = "template past the input limit",
         .prepare = both(
             [](const QDir& dir) {
                 QFile file(dir.filePath("temp.tem"));
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                 ASSERT_TRUE(file.resize(256 * 1024 * 1024 + 1));
             },
             formerPage),
         .failure = PreviewFailure::TemplateUnreadable,
         .failedFile = "temp.tem",
         .messagePart = "256 MiB を超えています",
         .entriesAfter = {"temp.html", "temp.tem"}},
        // The limit is a size a template may have: one of exactly 256 MiB is
        // read whole, and its one line (no line end) is too short.
        {.what = "template of exactly the input limit",
         .prepare = both(
             [](const QDir& dir) {
                 QFile file(dir.filePath("temp.tem"));
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                 ASSERT_TRUE(file.resize(256 * 1024 * 1024));
             },
             formerPage),
         .failure = PreviewFailure::TemplateTooShort,
         .failedFile = "temp.tem",
         .entriesAfter = {"temp.html", "temp.tem"}},
        {.what = "empty template",
         .prepare = both(file("temp.tem", ""), formerPage),
         .failure = PreviewFailure::TemplateTooShort,
         .failedFile = "temp.tem",
         .entriesAfter = {"temp.html", "temp.tem"}},
        // A folder in the way of the page keeps what it holds.
        {.what = "page path is a folder",
         .prepare = both(both(file("temp.tem", kTemplate), folder("temp.html")),
                         file("temp.html/inside", kFormerPage)),
         .failure = PreviewFailure::PageNotWritable,
         .failedFile = "temp.html",
         .systemReason = true,
         .formerPageAt = "temp.html/inside",
         .entriesAfter = {"temp.html", "temp.html/inside", "temp.tem"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir dir(scratch.path());
        c.prepare(dir);
        const int filesBefore = OpenFiles();

        const PreviewResult result = WritePreviewPage(
            SampleSettings(), c.folder[0] == '\0' ? dir.path() : dir.filePath(c.folder));

        const QString failedFile = dir.filePath(c.failedFile);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.path, failedFile);
        EXPECT_TRUE(result.message().contains(QDir::toNativeSeparators(failedFile)))
            << result.message().toStdString();
        if (c.messagePart != nullptr) {
            EXPECT_TRUE(result.message().contains(QString::fromUtf8(c.messagePart)))
                << result.message().toStdString();
        }
        if (c.systemReason) {
            EXPECT_FALSE(result.systemReason.isEmpty());
        }
        if (c.systemError != 0) {
            EXPECT_EQ(result.systemReason, QString::fromLocal8Bit(std::strerror(c.systemError)));
        }
        if (!result.systemReason.isEmpty()) {
            EXPECT_TRUE(result.message().contains(result.systemReason))
                << result.message().toStdString();
        }
        EXPECT_EQ(OpenFiles(), filesBefore) << "a file was left open";
        EXPECT_EQ(ReadBytes(dir.filePath(c.formerPageAt)), kFormerPage);
        EXPECT_EQ(EntriesBelow(dir.path()), c.entriesAfter);
    }
}

// The page keeps its permission bits; one that its owner made read-only
// stays as it is, also for root, whom the system would let replace it.
TEST_F(PreviewPageTest, PageKeepsItsPermissions) {
    struct Case {
        mode_t mode;
        bool written;
    };
    const Case cases[] = {{0640, true}, {0604, true}, {0444, false}, {0466, false}};
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    };
    WriteBytes(templatePath_, kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        QFile::remove(pagePath_);
        WriteBytes(pagePath_, kFormerPage);
        ASSERT_EQ(::chmod(QFile::encodeName(pagePath_).constData(), c.mode), 0);

        const PreviewResult result = WritePreviewPage(SampleSettings(), dir_.path());

        EXPECT_EQ(result.ok(), c.written) << result.message().toStdString();
        EXPECT_EQ(ReadBytes(pagePath_), c.written ? ExpectedPage(SampleSettings()) : kFormerPage);
        EXPECT_EQ(modeOf(pagePath_), c.mode);
        EXPECT_EQ(Entries(dir_.path()), (QStringList{"temp.html", "temp.tem"}));
        if (!c.written) {
            ExpectFailure(result, PreviewFailure::PageNotWritable, pagePath_);
            EXPECT_FALSE(result.systemReason.isEmpty());
        }
    }
}

// A page made for the first time gets the bits of any new file: all but
// what the umask takes away.
TEST_F(PreviewPageTest, NewPageFollowsTheUmask) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    const Case cases[] = {{022, 0644}, {027, 0640}, {077, 0600}};
    WriteBytes(templatePath_, kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umask);
        QFile::remove(pagePath_);
        const mode_t old = ::umask(c.umask);
        const PreviewResult result = WritePreviewPage(SampleSettings(), dir_.path());
        ::umask(old);

        ASSERT_TRUE(result.ok()) << result.message().toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(pagePath_).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(Entries(dir_.path()), (QStringList{"temp.html", "temp.tem"}));
    }
}

// A page that is a symbolic link stays one: the file it points to is
// replaced, in the folder it lies in, and keeps its own bits; a link to no
// file yet makes that file.
TEST_F(PreviewPageTest, LinkedPageReplacesTheFileLinkedTo) {
    struct Case {
        const char* what;
        bool targetExists;
        int hops;  // links between the page's name and the file
    };
    const Case cases[] = {{"link to a page", true, 1},
                          {"link to no file yet", false, 1},
                          {"chain of three links to a page", true, 3}};
    WriteBytes(templatePath_, kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir elsewhere;
        ASSERT_TRUE(elsewhere.isValid());
        const QString target = elsewhere.filePath(QStringLiteral("page.html"));
        if (c.targetExists) {
            WriteBytes(target, kFormerPage);
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);
        }
        // link1.html -> page.html, link2.html -> link1.html, ...
        QStringList entries{"page.html"};
        QString linkedTo = target;
        for (int hop = 1; hop < c.hops; ++hop) {
            const QString name = QStringLiteral("link%1.html").arg(hop);
            ASSERT_TRUE(QFile::link(linkedTo, elsewhere.filePath(name)));
            linkedTo = elsewhere.filePath(name);
            entries << name;
        }
        entries.sort();
        QFile::remove(pagePath_);
        ASSERT_TRUE(QFile::link(linkedTo, pagePath_));

        const PreviewResult result = WritePreviewPage(SampleSettings(), dir_.path());

        ASSERT_TRUE(result.ok()) << result.message().toStdString();
        EXPECT_EQ(result.path, pagePath_);
        EXPECT_EQ(QFileInfo(pagePath_).symLinkTarget(), linkedTo);
        EXPECT_EQ(ReadBytes(target), ExpectedPage(SampleSettings()));
        EXPECT_EQ(Entries(elsewhere.path()), entries);
        EXPECT_EQ(Entries(dir_.path()), (QStringList{"temp.html", "temp.tem"}));
        if (c.targetExists) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0604);
        }
    }
}

TEST_F(PreviewPageTest, WriteFailsPartWay) {
    WriteBytes(templatePath_, kTemplate);
    WriteBytes(pagePath_, kFormerPage);
    const qint64 limit = kFormerPage.size() + 8;
    ASSERT_GT(ExpectedPage(SampleSettings()).size(), limit);

    PreviewResult result;
    {
        tavisko::testing::FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        ASSERT_TRUE(sizeLimit.active());
        result = WritePreviewPage(SampleSettings(), dir_.path());
    }

    ExpectFailure(result, PreviewFailure::PageNotWritable, pagePath_);
    EXPECT_FALSE(result.systemReason.isEmpty());
    EXPECT_TRUE(result.message().contains(result.systemReason)) << result.message().toStdString();
    ExpectFormerPageKept();

    // The next preview starts afresh.
    ASSERT_TRUE(WritePreviewPage(SampleSettings(), dir_.path()).ok());
    EXPECT_EQ(ReadBytes(pagePath_), ExpectedPage(SampleSettings()));
}

TEST(PreviewPaths, AreBesideTheExecutable) {
    const QString programDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    EXPECT_EQ(TemplatePath(), QDir(programDir).filePath(QStringLiteral("temp.tem")));
    EXPECT_EQ(PagePath(), QDir(programDir).filePath(QStringLiteral("temp.html")));
}

TEST(PreviewPaths, BuildCopiedTheTemplateBesideTheExecutable) {
    const QByteArray copy = ReadBytes(TemplatePath());
    ASSERT_FALSE(copy.isEmpty()) << TemplatePath().toStdString();
    EXPECT_EQ(copy, ReadBytes(QStringLiteral(TAVISKO_TEMPLATE_SOURCE)));
}

TEST(PreviewResultMessage, NamesFileAndReason) {
    const PreviewResult result{PreviewFailure::PageNotWritable, QStringLiteral("/x/temp.html"),
                               QStringLiteral("No space left on device")};
    EXPECT_EQ(result.message(),
              QStringLiteral(u"プレビューページ「%1」を書き込めません。（No space left on device）")
                  .arg(QDir::toNativeSeparators(QStringLiteral("/x/temp.html"))));
    // Each failure in its own words; without a reason, nothing follows the sentence.
    const struct {
        PreviewFailure failure;
        const char16_t* message;
    } cases[] = {
        {PreviewFailure::None, u""},
        {PreviewFailure::TemplateMissing, u"テンプレート「/x/temp.tem」が見つかりません。"},
        {PreviewFailure::TemplateUnreadable, u"テンプレート「/x/temp.tem」を読み込めません。"},
        {PreviewFailure::TemplateNotUtf8,
         u"テンプレート「/x/temp.tem」は UTF-8 のテキストではありません。"},
        {PreviewFailure::TemplateTooShort, u"テンプレート「/x/temp.tem」は 3 行に足りません。"},
        {PreviewFailure::PageNotWritable, u"プレビューページ「/x/temp.tem」を書き込めません。"},
    };
    for (const auto& c : cases) {
        const PreviewResult r{c.failure, QStringLiteral("/x/temp.tem"), {}};
        EXPECT_EQ(r.message(), QString::fromUtf16(c.message)) << static_cast<int>(c.failure);
    }
}

}  // namespace
}  // namespace tavisko
