#pragma once

#include <QLabel>
#include <QPixmap>

namespace tv {

// One of the six side buttons: its drawn picture, scaled to its size, and
// a tooltip as its only text. It lights up under the pointer, shows a mark
// when it has the keyboard focus, and Space or Enter presses it.
class ClickableArea : public QLabel {
  Q_OBJECT

 public:
  // Without a picture the area draws itself as a plain button with caption.
  ClickableArea(QWidget* parent, const QString& name, const QString& tooltip,
                const QString& caption, const QPixmap& picture);

  // The size at the window's scale; it may shrink to the smallest scale's.
  void SetScaledSize(const QSize& size);
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hovered_ = false;
  QString caption_;
  QPixmap picture_;
  QSize size_;
};

}  // namespace tv
