// SPDX-License-Identifier: MIT
#include "desktop/icon_painter.h"

#include <QColor>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <map>

namespace korvane::desktop {
namespace {

// The drawing is laid out on a 32 x 32 grid; the same shapes are in korvane.svg.
constexpr qreal kGrid = 32.0;

// The sizes the icon offers a window manager: its title bar, task bar and window switcher.
// An X window carries every size offered, drawn before its first paint, so the larger sizes
// of the installed icon files, which a desktop takes from the icon theme, are left out.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

QPolygonF Polygon(std::initializer_list<QPointF> points) {
  return QPolygonF(points);
}

// Draws the icon only when a size of it is asked for, and keeps each size drawn: drawing every
// size in advance took a good part of the window's start-up, and on most platforms nothing
// asks for the window icon before the window is on the screen. Every mode and state shows
// the same drawing; a window icon is never shown disabled or selected.
class ApplicationIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int size = std::min(rect.width(), rect.height());
    painter->save();
    painter->translate(rect.topLeft());
    PaintApplicationIcon(*painter, size);
    painter->restore();
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return QPixmap();
    QPixmap& drawn = drawn_[side];
    if (drawn.isNull()) drawn = QPixmap::fromImage(ApplicationIconImage(side));
    return drawn;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : kWindowIconSizes) sizes.append(QSize(size, size));
    return sizes;
  }

  QString key() const override { return QStringLiteral("korvane-application-icon"); }
  QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

 private:
  std::map<int, QPixmap> drawn_;
};

}  // namespace

void PaintApplicationIcon(QPainter& painter, int size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kGrid, size / kGrid);

  // The tile.
  painter.setPen(QPen(QColor(0x0e, 0x2a, 0x44), 1.0));
  painter.setBrush(QColor(0x1d, 0x4f, 0x7c));
  painter.drawRoundedRect(QRectF(1.5, 1.5, 29.0, 29.0), 6.0, 6.0);

  // The band of the line being run, and its marker in the margin.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3a, 0x7c, 0xb8));
  painter.drawRect(QRectF(2.0, 13.5, 28.0, 5.0));
  painter.setBrush(QColor(0xf6, 0xc3, 0x43));
  painter.drawPolygon(Polygon({{3.0, 12.5}, {7.5, 16.0}, {3.0, 19.5}}));

  // The letter.
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(9.0, 6.0, 4.5, 20.0));
  painter.drawPolygon(
      Polygon({{13.5, 14.5}, {21.0, 6.0}, {26.5, 6.0}, {16.5, 17.0}, {13.5, 19.5}}));
  painter.drawPolygon(Polygon({{16.0, 15.0}, {26.5, 26.0}, {21.0, 26.0}, {13.5, 18.0}}));
  painter.restore();
}

QImage ApplicationIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintApplicationIcon(painter, size);
  painter.end();
  return image;
}

QIcon ApplicationIcon() {
  return QIcon(new ApplicationIconEngine);
}

}  // namespace korvane::desktop
