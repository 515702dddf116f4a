#include "ui/window_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_writer.h"
#include "style/css_file.h"
#include "style/settings_fields.h"
#include "ui/qt_text.h"

namespace tavisko::ui {
namespace {

// The largest settings file the window opens: far above any real settings
// file, one with an inline data: image included, and far below the input
// limit of tavisko-css, because a text field takes some 40 bytes of memory
// per character of its text (a 50 MB value took 2.1 GB), so a file at that
// limit could take some 10 GB.
constexpr std::size_t kSettingsFileLimitBytes = std::size_t{16} * 1024 * 1024;
constexpr const char* kSettingsFileLimitText = "16 MiB";

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString WithReason(QString text, const QString& reason) {
    if (!reason.isEmpty()) text += QStringLiteral(u"（%1）").arg(reason);
    return text;
}

// A part of the file quoted in a message: control characters as \xNN and
// a long text cut short, so that the message stays one short line.
QString Quoted(std::string_view text) {
    constexpr qsizetype kLongest = 60;
    // Enough bytes for kLongest characters and one more, however long each is.
    const std::string_view head = text.substr(0, 4 * (kLongest + 1));
    const QString start = ToQString(head);
    QString quoted;
    for (const QChar c : start.left(kLongest)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            quoted +=
                QStringLiteral("\\x") +
                QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    if (start.size() > kLongest || head.size() < text.size()) quoted += QStringLiteral(u"…");
    return quoted;
}

// What is wrong with the line, in Japanese: the reader's problem with the
// parts of the line it names and the range the field takes.
QString LineProblemText(const SettingsFileResult& read) {
    const QString name = Quoted(read.name);
    const QString key = Quoted(read.key);
    const QString value = Quoted(read.value);
    const SettingsField* field = FindSettingsField(read.name);
    const int lastMember = field != nullptr ? field->size - 1 : 0;
    const int lastChoice = field != nullptr ? field->choices - 1 : 0;
    switch (read.problem) {
    case SettingsLineProblem::None:
        break;
    case SettingsLineProblem::NotUtf8:
        return QStringLiteral(u"UTF-8 のテキストではありません。");
    case SettingsLineProblem::NotNameValue:
        return QStringLiteral(u"「名前=値」または「名前[番号]=値」の形ではありません。");
    case SettingsLineProblem::UnknownField:
        return QStringLiteral(u"「%1」という設定項目はありません。").arg(name);
    case SettingsLineProblem::MissingIndex:
        return QStringLiteral(u"「%1」には番号が要ります（%1[0]～%1[%2]）。")
            .arg(name, QString::number(lastMember));
    case SettingsLineProblem::SuperfluousIndex:
        return QStringLiteral(u"「%1」には番号を付けません。").arg(name);
    case SettingsLineProblem::BadIndex:
        return QStringLiteral(u"「%1」の番号が正しくありません。").arg(key);
    case SettingsLineProblem::IndexOutOfRange:
        return QStringLiteral(u"「%1」の番号が範囲外です（%2[0]～%2[%3]）。")
            .arg(key, name, QString::number(lastMember));
    case SettingsLineProblem::BadCheckValue:
        return QStringLiteral(
                   u"「%1」の値「%2」はチェックの値ではありません（1、0、true、false "
                   u"のいずれか）。")
            .arg(key, value);
    case SettingsLineProblem::BadOptionValue:
        return QStringLiteral(u"「%1」の値「%2」は選択肢の番号ではありません（0～%3）。")
            .arg(key, value, QString::number(lastChoice));
    }
    return ToQString(read.error);
}

// Why the record cannot be saved, in Japanese.
QString WriteProblemText(const SettingsText& text) {
    const QString key = ToQString(text.key);
    switch (text.problem) {
    case SettingsWriteProblem::None:
        break;
    case SettingsWriteProblem::LineBreak:
        return QStringLiteral(
                   u"「%1」のテキストに改行があります。改行を含むテキストは保存できません。")
            .arg(key);
    case SettingsWriteProblem::NotUtf8:
        return QStringLiteral(u"「%1」のテキストが UTF-8 ではありません。").arg(key);
    case SettingsWriteProblem::OptionOutside:
        return QStringLiteral(u"「%1」の選択が範囲外です。").arg(key);
    }
    return ToQString(text.error);
}

}  // namespace

SettingsFileRead ReadSettingsFile(const QString& path) {
    SettingsFileRead read;
    const QString file = Shown(path);
    // A folder, a pipe or a device is no settings file; reading a pipe or
    // a device could also wait or go on for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        read.problem =
            QStringLiteral(u"「%1」は設定ファイルとして開けません。通常のファイルではありません。")
                .arg(file);
        return read;
    }
    // A file past the limit is no settings file either; the read stops one
    // byte past the limit in case the file grows meanwhile.
    const auto tooLarge = [&] {
        read.problem = QStringLiteral(u"「%1」は設定ファイルとして開けません。%2 を超えています。")
                           .arg(file, QLatin1String(kSettingsFileLimitText));
        return read;
    };
    if (static_cast<std::uint64_t>(info.size()) > kSettingsFileLimitBytes) return tooLarge();
    QFile input(path);
    QByteArray bytes;
    if (input.open(QIODevice::ReadOnly)) bytes = input.read(kSettingsFileLimitBytes + 1);
    if (static_cast<std::size_t>(bytes.size()) > kSettingsFileLimitBytes) return tooLarge();
    if (!input.isOpen() || input.error() != QFileDevice::NoError) {
        read.problem = WithReason(QStringLiteral(u"設定ファイル「%1」を読み込めません。").arg(file),
                                  input.errorString());
        return read;
    }
    SettingsFileResult parsed = ParseSettingsFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed.ok()) {
        read.problem = QStringLiteral(u"設定ファイル「%1」の %2 行目を読めません。\n%3")
                           .arg(file, QString::number(parsed.errorLine), LineProblemText(parsed));
        return read;
    }
    read.settings = std::move(parsed.settings);
    return read;
}

QString SaveSettingsFile(const StyleSettings& settings, const QString& path) {
    const QString file = Shown(path);
    const SettingsText text = FormatSettingsFile(settings);
    if (!text.ok()) {
        return QStringLiteral(u"設定ファイル「%1」を保存できません。\n%2")
            .arg(file, WriteProblemText(text));
    }
    const FileWrite write = WriteFileAtomically(path, text.text);
    if (write.ok) return {};
    return WithReason(QStringLiteral(u"設定ファイル「%1」を保存できません。").arg(file),
                      write.systemReason);
}

QString ExportCssFile(const StyleSettings& settings, const QString& path) {
    const FileWrite write = WriteFileAtomically(path, BuildCssFile(settings));
    if (write.ok) return {};
    return WithReason(QStringLiteral(u"CSS ファイル「%1」を書き出せません。").arg(Shown(path)),
                      write.systemReason);
}

FileWrite WriteFileAtomically(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    // Unbuffered, so that every failing write is seen here: with Qt's write
    // buffer, a flush that fails inside commit() goes unnoticed (Qt 6.4) and
    // a truncated file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {false, file.errorString()};
    }
    // A short write reports no error; writing the rest again gives the
    // system's reason for it.
    qint64 written = 0;
    const auto size = static_cast<qint64>(bytes.size());
    while (written < size) {
        const qint64 n = file.write(bytes.data() + written, size - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return {false, reason};
        }
        written += n;
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace tavisko::ui
