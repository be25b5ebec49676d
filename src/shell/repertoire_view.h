#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include "shell/shell_context.h"

namespace tv {

// The melodies stored on this computer: the shared list filled from the
// melody folder, and the buttons that play, convert and print the selected
// one, with the four controls a conversion fills.
class RepertoireView : public QObject {
  Q_OBJECT

 public:
  RepertoireView(QWidget* form, QListWidget& list, ShellContext& context);

  // Resets the working melody and lists the melody folder.
  void Refill();
  // Shows the view with printing disabled until a conversion.
  void Show();
  // The repertoire case of HideCurrentView.
  void Hide();

 private:
  void picconvertir_Click();
  void picreproducir_Click();
  void picimprimir_Click();

  ShellContext& context_;
  QListWidget& List1;
  QLabel* lbltextresult;
  QLabel* Label1;
  QPlainTextEdit* textresultado;
  QPlainTextEdit* Textavisos;
  QLabel* Label2;
  QLineEdit* texttempo;
  QToolButton* picreproducir;
  QToolButton* picconvertir;
  QToolButton* picimprimir;
};

}  // namespace tv
