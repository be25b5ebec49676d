#pragma once

#include <functional>

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "shell/shell_context.h"

namespace tv {

// The splash "inicio": the version, the first-run advice, and after one tick
// of its timer (the context's splashMilliseconds) the main window.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  // openMainWindow loads and shows the main window on the tick.
  SplashWindow(ShellContext& context, std::function<void()> openMainWindow);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Load();
  void Timer1_Timer();

  ShellContext& context_;
  std::function<void()> openMainWindow_;
  QPixmap background_;
  QLabel* Label1;
  QFrame* Frame1;
  QLabel* Label2;
  QTimer* Timer1;
  int SplashCounter = 0;
};

}  // namespace tv
