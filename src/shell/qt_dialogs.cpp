/*
 * Shows the engine's messages as Qt message boxes, converting icon and texts; ShowMessage returns
 * once the box is closed.
 */
#include "shell/qt_dialogs.h"

#include <QMessageBox>

#include "shell/qt_text.h"

namespace tv {
namespace {

QMessageBox::Icon ToQtIcon(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Information:
      return QMessageBox::Information;
    case DialogIcon::Exclamation:
      return QMessageBox::Warning;
    case DialogIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void QtDialogs::ShowMessage(const DialogMessage& message) {
  QMessageBox box(ToQtIcon(message.icon), ToQt(message.title), ToQt(message.text), QMessageBox::Ok,
                  Owner());
  box.setObjectName(QStringLiteral("messageBox"));
  // Otherwise Qt could take a text with angle brackets for rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace tv
