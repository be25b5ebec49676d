/*
 * Draws and drives a picture button on top of QLabel. A left click and the Space, Return and Enter
 * keys all end in the clicked signal, while the pointer entering or leaving flips hovered_ and
 * asks for a repaint. paintEvent works in layers: the picture or a plain captioned button, then
 * the hover veil, then the focus ring. SetScaledSize only changes the size hint; the layout
 * settles the real size.
 */
#include "shell/clickable_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/form_layout.h"

namespace tv {

ClickableArea::ClickableArea(QWidget* parent, const QString& name, const QString& tooltip,
                             const QString& caption, const QPixmap& picture)
    : QLabel(parent), caption_(caption), picture_(picture) {
  setObjectName(name);
  setToolTip(tooltip);
  // The picture has no text a screen reader could find, so the caption is given to it here.
  setAccessibleName(caption);
  setAccessibleDescription(tooltip);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  SetScaledSize(layout::kSideButton);
}

void ClickableArea::SetScaledSize(const QSize& size) {
  size_ = size;
  // Tells the layout that sizeHint has changed; without it the old size would stay in use.
  updateGeometry();
}

QSize ClickableArea::minimumSizeHint() const {
  return (QSizeF(layout::kSideButton) * layout::kSmallestScale).toSize();
}

void ClickableArea::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the area cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableArea::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit clicked();
      // Returning without the base class keeps the key from travelling on to the parent widget as
      // well.
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void ClickableArea::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QLabel::enterEvent(event);
}

void ClickableArea::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QLabel::leaveEvent(event);
}

void ClickableArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Measured from the height alone: at twice the height of kSideButton the padding doubles and the
  // corner radius goes from 12 to 24.
  const double scale = double(height()) / layout::kSideButton.height();
  const double padding = layout::kSideButtonPadding * scale;
  const QRectF button = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
  const double radius = 12 * scale;
  if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.setPen(QPen(QColor(0x3c, 0x1f, 0x5a), 1.5));
    painter.setBrush(QColor(0xf3, 0xe9, 0xfb));
    painter.drawRoundedRect(button, radius, radius);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(button, Qt::AlignCenter | Qt::TextWordWrap, caption_);
  }
  if (hovered_) {
    painter.setPen(Qt::NoPen);
    // White at 70 of 255, about 27%, so the picture still shows through.
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawRoundedRect(button, radius, radius);
  }
  if (hasFocus()) {
    // A light ring inside a dark one reads on every button colour.
    const QRectF ring = button.adjusted(-3, -3, 3, 3);
    // The brush may still hold the button's fill or the hover veil, and the ring would then be
    // painted over the whole button.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x2b, 0x0d, 0x17), 3));
    painter.drawRoundedRect(ring, radius + 3, radius + 3);
    painter.setPen(QPen(QColor(0xff, 0xf8, 0xec), 1.5, Qt::DashLine));
    painter.drawRoundedRect(ring, radius + 3, radius + 3);
  }
}

}  // namespace tv
