#include "shell/search_view.h"

#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "shell/catalogue_activity.h"
#include "shell/entry_list.h"
#include "shell/form_layout.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
using namespace layout::search;

SearchView::SearchView(QWidget* form, QListWidget& list, ShellContext& context)
    : QObject(form),
      context_(context),
      List1(list),
      txtbuscar(MakeLineEdit(form, "txtbuscar", kWords)),
      picabuscar(MakePictureButton(form, "picabuscar", QStringLiteral("&Buscar melodías"),
                                   QStringLiteral("Busca en el catálogo las melodías con estas palabras"),
                                   QStringLiteral("icons/search-48.png"), kSearch)),
      picazar(MakePictureButton(form, "picazar", QStringLiteral("&Melodías al Azar"),
                                QStringLiteral("Pide al catálogo una lista de melodías al azar"),
                                QStringLiteral("icons/random-48.png"), kRandom)),
      picdescargar(MakePictureButton(form, "picdescargar", QStringLiteral("&Descargar melodía"),
                                     QStringLiteral("Guarda la melodía elegida en tu repertorio"),
                                     QStringLiteral("icons/download-48.png"),
                                     kDownload)) {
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

void SearchView::Show() {
  List1.setGeometry(kList);
  SetShown({picabuscar, picazar, picdescargar, txtbuscar, &List1}, true);
  txtbuscar->setFocus();
}

void SearchView::Hide() {
  SetShown({picabuscar, &List1, picazar, picdescargar, txtbuscar}, false);
}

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
  DownloadMelody(context_.catalogue, SelectedEntry(List1), context_.app.ProgramFolder(),
                 context_.app.dialogs());
}

}  // namespace tv
