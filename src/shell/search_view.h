#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "catalogue/catalogue_list.h"
#include "shell/entry_list.h"
#include "shell/shell_context.h"

namespace tv {

// The catalogue search: words, the shared list, and the buttons that search,
// ask for a random list and download the selected melody.
class SearchView : public QObject {
  Q_OBJECT

 public:
  // Adds its page to the main window's content panel.
  SearchView(QWidget* panel, EntryList& list, ShellContext& context);

  void Show();
  // The search case of HideCurrentView.
  void Hide();
  // Enter or a double click on an entry downloads it.
  void EntryActivated();

 private:
  void picabuscar_Click();
  void picazar_Click();
  void picdescargar_Click();
  void ShowListing(const CatalogueListing& listing);

  ShellContext& context_;
  EntryList& List1;
  QWidget* page_;
  QWidget* listHolder_;
  QLineEdit* txtbuscar;
  QToolButton* picabuscar;
  QToolButton* picazar;
  QToolButton* picdescargar;
};

}  // namespace tv
