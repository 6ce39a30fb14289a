// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The application icon, drawn in code so the window, the installed PNG files and the About
// box's logo all come from one drawing: a blue tile with a white "K" and, in its margin, the
// yellow marker of the line being run. Shapes only, no text, so it can be drawn without a
// screen or a font.
namespace korvane::desktop {

// The sizes of the installed icon files.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Draws the icon into the square (0, 0, size, size) of `painter`.
void PaintApplicationIcon(QPainter& painter, int size);

// The icon as a transparent image of `size` x `size` pixels.
QImage ApplicationIconImage(int size);

// The icon in the sizes a window manager asks for (16 to 64 pixels, and any other it asks
// for), for the window's large and small icons, its task-bar button and its minimised form.
// Each size is drawn when it is first asked for. Needs a QGuiApplication.
QIcon ApplicationIcon();

}  // namespace korvane::desktop
