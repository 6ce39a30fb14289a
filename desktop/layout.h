// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

#include "desktop/dialog_units.h"

class QDialog;
class QFont;
class QGroupBox;
class QWidget;

// Laying out the windows as their layouts give them: every place in dialog units of the
// window's own font, controls inside the frames that surround them.
namespace korvane::desktop {

// The dialog base units of `font` on the screen.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle given in dialog units (left, top, width, height) in pixels.
QRect DialogRect(const DialogBaseUnits& base, int left, int top, int width, int height);

// A modal box's frame: caption `title`, no system menu and so no close box, the dialogs'
// fixed-pitch font at `zoomPercent` of its size and a fixed size of `width` x `height` dialog
// units. Gives the base units its controls are placed with.
DialogBaseUnits SetUpFixedDialog(QDialog& dialog, const QString& title, int width, int height,
                                 int zoomPercent = 100);

// A group box titled `title` in `parent` at `place` (dialog units of `parent`). It frames and
// nothing else: Enter and Return go on to the window under every platform theme.
QGroupBox* AddFrame(QWidget* parent, const DialogBaseUnits& base, const QString& title,
                    const QRect& place);

// Puts `control` into `frame` at `place`, given in dialog units of the frame's window.
void PlaceInFrame(QWidget* control, QGroupBox* frame, const DialogBaseUnits& base,
                  const QRect& place);

}  // namespace korvane::desktop
