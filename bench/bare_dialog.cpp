// SPDX-License-Identifier: MIT
// The second yardstick of korvane's start-up: a bare dialog with the same kinds of widgets as
// the workbench (a plain-text editor, a list, a table of 26 rows by 2 columns, two buttons and
// a menu bar) in the same fonts, with nothing of the workbench behind them. Ended after its
// first paint exactly as korvane is with KORVANE_EXIT_AFTER_SHOW=1.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "desktop/fonts.h"
#include "desktop/quit_after_first_paint.h"

int main(int argc, char** argv) {
  using korvane::desktop::FixedPitchFont;
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Bare dialog"));
  dialog.setFont(FixedPitchFont(QString::fromLatin1(korvane::desktop::kWindowFontFamily),
                                korvane::desktop::kWindowFontPoints));
  auto* layout = new QGridLayout(&dialog);
  auto* menus = new QMenuBar(&dialog);
  menus->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
  layout->setMenuBar(menus);
  layout->addWidget(new QPlainTextEdit(&dialog), 0, 0, 2, 1);
  auto* table = new QTableWidget(26, 2, &dialog);
  table->setFont(FixedPitchFont(QString::fromLatin1(korvane::desktop::kCourierFamily),
                                korvane::desktop::kWatchFontPoints));
  layout->addWidget(table, 0, 1, 1, 2);
  layout->addWidget(new QPushButton(QStringLiteral("Execute"), &dialog), 1, 1);
  layout->addWidget(new QPushButton(QStringLiteral("Stop"), &dialog), 1, 2);
  layout->addWidget(new QListWidget(&dialog), 2, 0, 1, 3);
  // About the workbench's size at its normal zoom.
  constexpr int kWidth = 790;
  constexpr int kHeight = 590;
  dialog.resize(kWidth, kHeight);
  korvane::desktop::QuitAfterFirstPaint quitter;
  dialog.installEventFilter(&quitter);
  dialog.show();
  QApplication::exec();
  return 0;
}
