// SPDX-License-Identifier: MIT
#include "desktop/file_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "desktop/latin1.h"
#include "workbench/file_commands.h"

namespace korvane::desktop {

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
