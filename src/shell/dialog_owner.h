#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tv {

// The window the program's dialogs belong to: the main window once it is
// open. A dialog opened right after another one closed finds no active
// window, and without an owner it would float apart in plain Qt style.
class DialogOwner {
 public:
  void SetOwner(QWidget* window) { owner_ = window; }

 protected:
  QWidget* Owner() const { return owner_ ? owner_.data() : QApplication::activeWindow(); }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tv
