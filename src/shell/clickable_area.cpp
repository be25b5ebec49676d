/*
 * Works as a see-through button that draws nothing until the pointer enters or a fallback caption
 * is set. The enter and leave events and SetFallbackCaption only store state and ask for a
 * repaint; paintEvent draws from that state, without QLabel's own painting.
 */
#include "shell/clickable_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace tv {

ClickableArea::ClickableArea(QWidget* parent, const QString& name, const QString& tooltip)
    : QLabel(parent) {
  setObjectName(name);
  setToolTip(tooltip);
  setAccessibleDescription(tooltip);
  setCursor(Qt::PointingHandCursor);
}

void ClickableArea::SetFallbackCaption(const QString& caption) {
  fallbackCaption_ = caption;
  update();
}

void ClickableArea::mouseReleaseEvent(QMouseEvent* event) {
  // The release must land inside as well, so dragging off the area before letting go cancels the
  // click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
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
  // The inset keeps the 1.5-wide outline within the widget: a 190 by 70 area gets a 187 by 67 box.
  QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  if (!fallbackCaption_.isEmpty()) {
    painter.setPen(QPen(QColor(0x3c, 0x1f, 0x5a), 1.5));
    painter.setBrush(QColor(0xf3, 0xe9, 0xfb));
    painter.drawRoundedRect(area, 10, 10);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, fallbackCaption_);
  }
  if (hovered_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawRoundedRect(area, 10, 10);
  }
}

}  // namespace tv
