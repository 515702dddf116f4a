#include "ui/window_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdint>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_writer.h"
#include "style/css_file.h"
#include "style/input_limit.h"
#include "ui/qt_text.h"

namespace tavisko::ui {
namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString WithReason(QString text, const QString& reason) {
    if (!reason.isEmpty()) text += QStringLiteral(u"（%1）").arg(reason);
    return text;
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
    // A file past the input limit is no settings file either; the read
    // stops one byte past the limit in case the file grows meanwhile.
    const auto tooLarge = [&] {
        read.problem = QStringLiteral(u"「%1」は設定ファイルとして開けません。%2 を超えています。")
                           .arg(file, QLatin1String(kInputLimitText));
        return read;
    };
    if (static_cast<std::uint64_t>(info.size()) > kInputLimitBytes) return tooLarge();
    QFile input(path);
    QByteArray bytes;
    if (input.open(QIODevice::ReadOnly)) bytes = input.read(kInputLimitBytes + 1);
    if (static_cast<std::size_t>(bytes.size()) > kInputLimitBytes) return tooLarge();
    if (!input.isOpen() || input.error() != QFileDevice::NoError) {
        read.problem = WithReason(QStringLiteral(u"設定ファイル「%1」を読み込めません。").arg(file),
                                  input.errorString());
        return read;
    }
    SettingsFileResult parsed = ParseSettingsFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed.ok()) {
        read.problem = QStringLiteral(u"設定ファイル「%1」の %2 行目を読めません。\n%3")
                           .arg(file)
                           .arg(parsed.errorLine)
                           .arg(ToQString(parsed.error));
        return read;
    }
    read.settings = std::move(parsed.settings);
    return read;
}

QString SaveSettingsFile(const StyleSettings& settings, const QString& path) {
    const QString file = Shown(path);
    const SettingsText text = FormatSettingsFile(settings);
    if (!text.ok()) {
        return QStringLiteral(
                   u"設定ファイル「%1」を保存できません。改行を含むテキストは保存できません。\n%2")
            .arg(file, ToQString(text.error));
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
