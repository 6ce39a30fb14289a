// SPDX-License-Identifier: MIT
#include "desktop/speech.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace korvane::desktop {
namespace {

// The accessible side of an Announcer: a notification named by its latest announcement.
class AccessibleAnnouncer final : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Announcer*>(object())->Text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* MakeAccessibleAnnouncer(const QString& className, QObject* object) {
  if (className != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
  return new AccessibleAnnouncer(static_cast<Announcer*>(object));
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessibleAnnouncer);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  text_ = text;
  // Shown anew, so that the screen reader presents it even when the text is the one before.
  hide();
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  show();
}

}  // namespace korvane::desktop
