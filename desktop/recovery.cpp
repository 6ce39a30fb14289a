// SPDX-License-Identifier: MIT
#include "desktop/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

#include "workbench/replacing_file.h"

namespace korvane::desktop {
namespace {

// The end of a copy's name; its lock is the copy's name with kLockSuffix.
const char* const kCopySuffix = ".kvr";
const char* const kLockSuffix = ".lock";
// The folder under the state folder.
const char* const kFolderName = "Korvane";
// A copy larger than this is no copy of ours (a program has a few thousand short lines).
constexpr qint64 kLargestCopy = 64 * 1024 * 1024;

// A lock of a copy that tells a live window from a dead one only by its process, however old
// the lock is.
std::unique_ptr<QLockFile> LockOf(const QString& copyPath) {
  auto lock = std::make_unique<QLockFile>(copyPath + QString::fromLatin1(kLockSuffix));
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

QString RecoveryFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state)) {
    state = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return state + QLatin1Char('/') + QString::fromLatin1(kFolderName);
}

std::vector<LeftCopy> FindLeftCopies(const QString& folder) {
  std::vector<LeftCopy> copies;
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("*") + QString::fromLatin1(kCopySuffix)}, QDir::Files);
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    std::shared_ptr<QLockFile> lock = LockOf(path);
    // A window still running holds it; a window that died left its lock stale.
    if (!lock->tryLock(0)) continue;
    QFile file(path);
    if (file.size() > kLargestCopy || !file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    std::optional<RecoveredText> text = DecodeRecoveryCopy(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!text) continue;
    copies.push_back({path, QFileInfo(path).lastModified(), std::move(*text), std::move(lock)});
  }
  std::sort(copies.begin(), copies.end(),
            [](const LeftCopy& a, const LeftCopy& b) { return a.written > b.written; });
  return copies;
}

void RemoveLeftCopy(LeftCopy& copy) {
  QFile::remove(copy.path);
  if (copy.lock) copy.lock->unlock();  // removes the lock file
  copy.lock.reset();
}

RecoveryCopy::RecoveryCopy(QString folder) : folder_(std::move(folder)) {}

RecoveryCopy::~RecoveryCopy() {
  // The lock goes with the window, the copy stays: a later start finds it without a live owner.
  if (lock_) lock_->unlock();
}

bool RecoveryCopy::Claim() {
  if (lock_) return true;
  if (!QDir().mkpath(folder_)) {
    reason_ = "the folder cannot be made";
    return false;
  }
  // Only its user reads what a user typed.
  QFile::setPermissions(folder_,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // A name no other window, living or gone, has.
  const QString path = QDir(folder_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                              QString::fromLatin1(kCopySuffix));
  std::unique_ptr<QLockFile> lock = LockOf(path);
  if (!lock->tryLock(0)) {
    reason_ = "the copy cannot be locked";
    return false;
  }
  path_ = path;
  lock_ = std::move(lock);
  return true;
}

bool RecoveryCopy::Keep(const RecoveredText& text) {
  if (!Claim()) return false;
  ReplacingFile file;
  if (!file.Open(QFile::encodeName(path_).toStdString()) || !file.Write(EncodeRecoveryCopy(text)) ||
      file.Commit() == FileWriter::Outcome::kFailed) {
    reason_ = file.Reason();
    return false;
  }
  return true;
}

void RecoveryCopy::Remove() {
  if (!path_.isEmpty()) QFile::remove(path_);
}

}  // namespace korvane::desktop
