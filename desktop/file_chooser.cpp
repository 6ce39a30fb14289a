// SPDX-License-Identifier: MIT
#include "desktop/file_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

#include "desktop/latin1.h"
#include "workbench/file_commands.h"

namespace korvane::desktop {
namespace {

// Icons and type names for the chooser's rows from a file's name and stat() alone. Qt's own
// provider reads the first bytes of every file to guess its type, which blocks for good on a
// file that never answers (/proc/kmsg, a FIFO, a device) and reads every file of a folder.
class NameOnlyIconProvider final : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::icon(Folder);
    const QIcon themed = QIcon::fromTheme(TypeByName(info).iconName());
    return themed.isNull() ? QFileIconProvider::icon(File) : themed;
  }

  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    const QMimeType mime = TypeByName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QMimeType TypeByName(const QFileInfo& info) const {
    return mimeTypes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  }

  QMimeDatabase mimeTypes_;
};

// The provider, owned by the chooser it serves (it is not a QObject itself).
class IconProviderHolder final : public QObject {
 public:
  explicit IconProviderHolder(QObject* owner) : QObject(owner) {}
  NameOnlyIconProvider provider;
};

}  // namespace

// Sets up a Qt file dialog, runs it and returns the chosen path as bytes. ChooseFileWithDialog
// gets the dialog from MakeFileChooser, which words its filter with ChooserFilter, and passes the
// first selected file through PathBytes as a cleaned absolute path. Building is separate from
// running, so a dialog can be inspected without being opened. In the filter, "Text" with "*.txt"
// becomes "Text (*.txt)", and a description that already ends in "(*.txt)" is kept.
QString ChooserFilter(std::string_view filterDescription, std::string_view filterPattern) {
  QString description = FromBytes(filterDescription);
  const QString bracketed = QStringLiteral("(%1)").arg(FromBytes(filterPattern));
  if (description.endsWith(bracketed)) return description;
  return description + QLatin1Char(' ') + bracketed;
}

std::unique_ptr<QFileDialog> MakeFileChooser(QWidget* parent, std::string_view title,
                                             std::string_view filterDescription,
                                             std::string_view filterPattern, const QString& start) {
  auto chooser = std::make_unique<QFileDialog>(parent, FromBytes(title));
  chooser->setOption(QFileDialog::DontUseNativeDialog);
  chooser->setOption(QFileDialog::DontConfirmOverwrite);
  chooser->setAcceptMode(QFileDialog::AcceptOpen);
  chooser->setFileMode(QFileDialog::AnyFile);
  chooser->setNameFilter(ChooserFilter(filterDescription, filterPattern));
  chooser->setDefaultSuffix(QString());
  // A chooser of the opening kind, whose button still says what the command does.
  if (title != kOpenTextChooser.title) {
    chooser->setLabelText(QFileDialog::Accept, QStringLiteral("Save"));
  }
  // Made after the chooser's own model, so that it is destroyed after it.
  chooser->setIconProvider(&(new IconProviderHolder(chooser.get()))->provider);
  const QFileInfo startInfo(start);
  if (start.isEmpty()) {
    chooser->setDirectory(QDir::current());
  } else if (startInfo.isDir()) {
    chooser->setDirectory(start);
  } else {
    chooser->setDirectory(startInfo.absolutePath());
    chooser->selectFile(startInfo.fileName());
  }
  return chooser;
}

std::string PathBytes(const QString& path) {
  // Uses the encoding Qt applies to file names, not the Latin-1 of the other texts, so the bytes
  // name the same file to the system.
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> ChooseFileWithDialog(QWidget* parent, std::string_view title,
                                                std::string_view filterDescription,
                                                std::string_view filterPattern,
                                                const QString& start) {
  const std::unique_ptr<QFileDialog> chooser =
      MakeFileChooser(parent, title, filterDescription, filterPattern, start);
  if (chooser->exec() != QDialog::Accepted || chooser->selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return PathBytes(QDir::cleanPath(QFileInfo(chooser->selectedFiles().first()).absoluteFilePath()));
}

}  // namespace korvane::desktop
