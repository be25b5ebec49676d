/*
 * Searches the online catalogue and downloads from it, showing results in a list widget that other
 * views share. A search or a random request clears the list, runs the request and passes its
 * listing to ShowListing, which fills the list or reports the failure. The window stays alive
 * during a request, so the user may leave the view before the answer comes, and ShowListing has to
 * check for that. Show takes the shared list over and Hide gives it up.
 */
#include "shell/search_view.h"

#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "shell/catalogue_activity.h"
#include "shell/entry_list.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
SearchView::SearchView(QWidget* panel, EntryList& list, ShellContext& context)
    : QObject(panel),
      context_(context),
      List1(list),
      page_(MakeViewPage(panel, "busqueda")),
      listHolder_(new QWidget(page_)),
      txtbuscar(MakeLineEdit(page_, "txtbuscar")),
      picabuscar(MakePictureButton(page_, "picabuscar", QStringLiteral("&Buscar melodías"),
                                   QStringLiteral("Busca en el catálogo las melodías con estas palabras"),
                                   QStringLiteral("icons/search-48.png"))),
      picazar(MakePictureButton(page_, "picazar", QStringLiteral("&Melodías al Azar"),
                                QStringLiteral("Pide al catálogo una lista de melodías al azar"),
                                QStringLiteral("icons/random-48.png"))),
      picdescargar(MakePictureButton(page_, "picdescargar", QStringLiteral("&Descargar melodía"),
                                     QStringLiteral("Guarda la melodía elegida en tu repertorio"),
                                     QStringLiteral("icons/download-48.png"))) {
  // The words and the list on the left, the buttons in a column on the right.
  listHolder_->setLayout(MakeColumn());
  QVBoxLayout* left = MakeColumn({txtbuscar});
  left->addWidget(listHolder_, 1);
  QVBoxLayout* buttons = MakeColumn({picabuscar, picazar, picdescargar});
  // The stretch takes the spare height, which keeps the three buttons together at the top.
  buttons->addStretch(1);
  for (QWidget* button : {picabuscar, picazar, picdescargar}) button->setFixedWidth(176);
  auto* columns = new QHBoxLayout(page_);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->addLayout(left, 1);
  columns->addLayout(buttons);

  txtbuscar->setToolTip(QStringLiteral("Escribe el título o el autor de la melodía que buscas"));
  txtbuscar->setClearButtonEnabled(true);
  // Enter in the words box searches, as users expect.
  connect(txtbuscar, &QLineEdit::returnPressed, this, &SearchView::picabuscar_Click);
  connect(picabuscar, &QToolButton::clicked, this, &SearchView::picabuscar_Click);
  connect(picazar, &QToolButton::clicked, this, &SearchView::picazar_Click);
  connect(picdescargar, &QToolButton::clicked, this, &SearchView::picdescargar_Click);
  // One catalogue request at a time: the view's actions wait for the running one.
  DisableWhileBusy(context_.requests, {txtbuscar, picabuscar, picazar, picdescargar});
}

// The list may be sitting in another view's page, so it is moved into this one before anything is
// shown.
void SearchView::Show() {
  List1.MoveInto(*listHolder_);
  page_->show();
  SetShown({picabuscar, picazar, picdescargar, txtbuscar, &List1}, true);
  txtbuscar->setFocus();
}

// Hides the shared list too, so it has to run before the next view's Show; run afterwards, it
// would hide the list that view had just put up.
void SearchView::Hide() {
  SetShown({picabuscar, &List1, picazar, picdescargar, txtbuscar}, false);
  page_->hide();
}

// Goes through the button because click() does nothing while the button is disabled: a double
// click during a running request starts no second one.
void SearchView::EntryActivated() { picdescargar->click(); }

// The old results go before the request starts, so a failed search leaves an empty list rather
// than entries that belong to other words.
void SearchView::picabuscar_Click() {
  List1.clear();
  ShowListing(SearchCatalogue(context_.catalogue, FromQt(txtbuscar->text())));
}

void SearchView::picazar_Click() {
  List1.clear();
  ShowListing(RandomCatalogueList(context_.catalogue));
}

void SearchView::ShowListing(const CatalogueListing& listing) {
  // The user went to another view while the request ran: the shared list is
  // that view's now.
  if (picabuscar->isHidden()) return;
  if (!listing.reached) {
    context_.app.dialogs().Show(listing.failureMessage, kProgramTitle, DialogIcon::Exclamation);
    return;
  }
  FillList(List1, listing.entries);
}

void SearchView::picdescargar_Click() {
  // The list is left as it is, so the user can go on to download another entry from the same
  // results.
  DownloadMelody(context_.catalogue, SelectedEntry(List1), context_.app.ProgramFolder(),
                 context_.app.dialogs());
}

}  // namespace tv
