// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QFileDialog;
class QWidget;

namespace korvane::desktop {

// The file chooser of Open Text, Save Text and Save Log, set up as those commands need it:
// Qt's own dialog (the same everywhere, and it lets a new name be typed), titled `title`,
// with the one filter entry `filterDescription` / `filterPattern`, no preset name, no
// extension added, no question when the chosen file exists. It starts in the working folder,
// or on `start`: a folder, or a file whose name is preset in its folder. It never reads a file
// to show it: icons and types come from names alone, so /proc, /sys, /dev and FIFOs list
// without waiting.
std::unique_ptr<QFileDialog> MakeFileChooser(QWidget* parent, std::string_view title,
                                             std::string_view filterDescription,
                                             std::string_view filterPattern,
                                             const QString& start = {});

// The filter entry of the chooser: the description, followed by the pattern in brackets when
// the description does not end with it already.
QString ChooserFilter(std::string_view filterDescription, std::string_view filterPattern);

// The bytes of a chosen path as the file system names it, so the core opens that very file.
std::string PathBytes(const QString& path);

// Opens the chooser modally over `parent`, starting on `start`; the chosen full path, or
// nullopt on cancel.
std::optional<std::string> ChooseFileWithDialog(QWidget* parent, std::string_view title,
                                                std::string_view filterDescription,
                                                std::string_view filterPattern,
                                                const QString& start = {});

}  // namespace korvane::desktop
