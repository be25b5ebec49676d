#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "shell/entry_list.h"
#include "shell/ring_tone_export_action.h"
#include "shell/shell_context.h"

namespace tv {

// The melodies stored on this computer: the shared list filled from the
// melody folder, and the buttons that play, convert and print the selected
// one, with the four controls a conversion fills. The result can be selected,
// copied and saved, never edited. Below the buttons, the selected melody is
// exported as an audio ring tone; old ring-tone files are imported by the
// button under the list or dropped on the list.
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

 protected:
  // Files dropped on the list are imported.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void picconvertir_Click();
  void picreproducir_Click();
  void picimprimir_Click();
  void cmdcopiar_Click();
  void cmdguardar_Click();
  void cmdexportar_Click();
  void cmdimportar_Click();
  void Arrange();
  // The selected entry's melody, or nothing (the user told why).
  std::optional<std::string> SelectedRtttl();
  // Lists the melody folder again with the entry selected.
  void ImportFiles(const QStringList& paths);
  void UpdateSaveButton();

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
  QPushButton* cmdguardar;
  QPushButton* cmdexportar;
  QLabel* lblsegundos;
  QSpinBox* txtsegundos;
  QPushButton* cmdimportar;
  RingToneExportAction* exporter_;
  // The model the shown result was converted for; empty when none is shown.
  std::string shownModel_;
};

}  // namespace tv
