#pragma once

#include <QLabel>

namespace tv {

// A caption-less area laid over a button drawn on the window's background:
// its tooltip is its only text. It lights up under the pointer so the user
// sees it can be clicked.
class ClickableArea : public QLabel {
  Q_OBJECT

 public:
  ClickableArea(QWidget* parent, const QString& name, const QString& tooltip);

  // Without the background art, the area draws itself as a plain button.
  void SetFallbackCaption(const QString& caption);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hovered_ = false;
  QString fallbackCaption_;
};

}  // namespace tv
