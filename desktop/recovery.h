// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/recovery_copy.h"

// The recovery copies of changed texts: while a window's text differs from its file, a copy of
// it is kept in the user's state folder, so that a crash, a kill or the end of a session loses
// nothing. Each window keeps a copy of its own, held by a lock for the window's life; a copy
// whose lock no running process holds is one a window left behind when it ended abnormally.
namespace korvane::desktop {

// The folder of the copies: $XDG_STATE_HOME/Korvane, or ~/.local/state/Korvane where
// XDG_STATE_HOME is unset or not absolute.
QString RecoveryFolder();

// A copy left behind by a window that is gone, claimed (its lock taken) by this process.
struct LeftCopy {
  QString path;
  QDateTime written;
  RecoveredText text;
  std::shared_ptr<QLockFile> lock;
};

// The copies in `folder` whose windows are gone, newest first, each claimed, so that no other
// window offers it meanwhile. Copies held by a running window, and files that are no copy, are
// not among them.
std::vector<LeftCopy> FindLeftCopies(const QString& folder);

// Removes a claimed copy and its lock.
void RemoveLeftCopy(LeftCopy& copy);

// The recovery copy of one window, in `folder`, under a name of its own. Nothing is written
// before Keep; the destructor leaves a written copy in place (only Remove takes it away), so
// that an end without Remove keeps it for the next start.
class RecoveryCopy {
 public:
  explicit RecoveryCopy(QString folder);
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes `text` as the copy, replacing the copy before as Save Text replaces a file. False,
  // with Reason(), when the folder cannot be made or the copy cannot be written; the copy
  // before then stays.
  bool Keep(const RecoveredText& text);

  // Removes the copy, when there is one.
  void Remove();

  // Where the copy is; empty until the first Keep.
  const QString& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  bool Claim();

  QString folder_;
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  std::string reason_;
};

}  // namespace korvane::desktop
