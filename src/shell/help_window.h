#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace tv {

// The help document of the program folder, in a window of its own beside
// the main window; Escape closes it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(const QString& documentPath, QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* browser_;
};

}  // namespace tv
