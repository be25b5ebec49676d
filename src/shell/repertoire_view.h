#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "shell/entry_list.h"
#include "shell/shell_context.h"

namespace tv {

// The melodies stored on this computer: the shared list filled from the
// melody folder, and the buttons that play, convert and print the selected
// one, with the four controls a conversion fills. The result can be selected
// and copied, never edited.
class RepertoireView : public QObject {
  Q_OBJECT

 public:
  // Adds its page to the main window's content panel.
  RepertoireView(QWidget* panel, EntryList& list, ShellContext& context);

  // Resets the working melody and lists the melody folder.
  void Refill();
  // Shows the view with printing disabled until a conversion.
  void Show();
  // The repertoire case of HideCurrentView.
  void Hide();
  // Enter or a double click on an entry converts it.
  void EntryActivated();

 private:
  void picconvertir_Click();
  void picreproducir_Click();
  void picimprimir_Click();
  void cmdcopiar_Click();
  void Arrange();

  ShellContext& context_;
  EntryList& List1;
  QWidget* page_;
  QWidget* listHolder_;
  QLabel* lbltextresult;
  QLabel* Label1;
  QPlainTextEdit* textresultado;
  QPlainTextEdit* Textavisos;
  QLabel* Label2;
  QLineEdit* texttempo;
  QToolButton* picreproducir;
  QToolButton* picconvertir;
  QToolButton* picimprimir;
  QPushButton* cmdcopiar;
};

}  // namespace tv
