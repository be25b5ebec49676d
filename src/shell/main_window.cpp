#include "shell/main_window.h"

#include <filesystem>

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>

#include "app/program_folder.h"
#include "catalogue/update_marker.h"
#include "shell/art.h"
#include "shell/catalogue_activity.h"
#include "shell/clickable_area.h"
#include "shell/form_layout.h"
#include "shell/help_window.h"
#include "shell/options_view.h"
#include "shell/repertoire_view.h"
#include "shell/search_view.h"
#include "shell/upload_view.h"
#include "shell/web_pages.h"
#include "shell/window_style.h"

namespace tv {

MainWindow::MainWindow(ShellContext& context)
    : QWidget(nullptr), context_(context), background_(LoadArt(QStringLiteral("main_window.png"))) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("TonoVerbena"));
  setWindowIcon(LoadArtIcon(QStringLiteral("tonoverbena-256.png")));
  setFixedSize(layout::kMainWindow);
  setStyleSheet(MainWindowStyleSheet());

  connect(MakeArea("cmdayuda", QStringLiteral("Pulsa aquí si quieres saber más"),
                   QStringLiteral("Ayuda"), layout::kAyuda),
          &ClickableArea::clicked, this, &MainWindow::cmdayuda_Click);
  connect(MakeArea("cmdopciones",
                   QStringLiteral("Pulsa aquí para elegir tu modelo de móvil y otras opciones del "
                                  "programa"),
                   QStringLiteral("Opciones"), layout::kOpciones),
          &ClickableArea::clicked, this, &MainWindow::cmdopciones_Click);
  connect(MakeArea("cmd906", QStringLiteral("Consigue logos y melodías rápidamente"),
                   QStringLiteral("906"), layout::k906),
          &ClickableArea::clicked, this, &MainWindow::cmd906_Click);
  connect(MakeArea("cmdinicio", QStringLiteral("Pulsa aquí para ver las canciones que ya has enviado"),
                   QStringLiteral("Subir melodías"), layout::kInicio),
          &ClickableArea::clicked, this, &MainWindow::cmdinicio_Click);
  connect(MakeArea("cmdbuscar", QStringLiteral("Pulsa aquí para buscar una melodía"),
                   QStringLiteral("Buscar"), layout::kBuscar),
          &ClickableArea::clicked, this, &MainWindow::cmdbuscar_Click);
  connect(MakeArea("cmdrepertorio", QStringLiteral("Vuelve a la pantalla principal"),
                   QStringLiteral("Repertorio"), layout::kRepertorio),
          &ClickableArea::clicked, this, &MainWindow::cmdrepertorio_Click);
  new QShortcut(QKeySequence::HelpContents, this, this, &MainWindow::cmdayuda_Click);

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setToolTip(QStringLiteral("Elige una melodía de la lista"));
  web_ = new WebPages(this, context_);
  search_ = new SearchView(this, *List1, context_);
  repertoire_ = new RepertoireView(this, *List1, context_);
  options_ = new OptionsView(this, context_);
  upload_ = new UploadView(this, context_, PendingRtttl_);
  new CatalogueActivity(web_->navbanner, context_.requests);

  Form_Load();
}

MainWindow::~MainWindow() = default;

ClickableArea* MainWindow::MakeArea(const char* name, const QString& tooltip,
                                    const QString& caption, const QRect& place) {
  auto* area = new ClickableArea(this, QString::fromLatin1(name), tooltip);
  area->setGeometry(place);
  area->setAccessibleName(caption);
  if (background_.isNull()) area->SetFallbackCaption(caption);
  return area;
}

void MainWindow::Form_Load() {
  for (int view : {kSearchView, kRepertoireView, kPage906View, kOptionsView}) {
    CurrentView_ = view;
    HideCurrentView();
  }
  CurrentView_ = kStartPageView;
  web_->WebBrowser1->show();
  web_->navbanner->hide();
  web_->NavigateStartPage();
  WindowReady_ = 1;
  web_->Timer1->start();
}

void MainWindow::HideCurrentView() {
  switch (CurrentView_) {
    case kSearchView:
      search_->Hide();
      break;
    case kStartPageView:
    case kPage906View:
      web_->WebBrowser1->hide();
      break;
    case kRepertoireView:
      repertoire_->Hide();
      break;
    case kOptionsView:
      options_->Hide(WindowReady_ == 1);
      break;
    case kUploadView:
      upload_->Hide();
      break;
    default:
      break;
  }
}

void MainWindow::cmdbuscar_Click() {
  RenameUpdateMarker(context_.app.ProgramFolder());
  if (CurrentView_ == kSearchView) return;
  HideCurrentView();
  List1->clear();
  web_->ShowBanner();
  search_->Show();
  CurrentView_ = kSearchView;
}

void MainWindow::cmdinicio_Click() {
  if (CurrentView_ == kUploadView) return;
  web_->ShowBanner();
  HideCurrentView();
  upload_->Show();
  CurrentView_ = kUploadView;
}

void MainWindow::cmdrepertorio_Click() {
  if (CurrentView_ == kRepertoireView) return;
  web_->ShowBanner();
  repertoire_->Refill();
  HideCurrentView();
  CurrentView_ = kRepertoireView;
  repertoire_->Show();
}

void MainWindow::cmdopciones_Click() {
  if (CurrentView_ == kOptionsView) return;
  web_->ShowBanner();
  HideCurrentView();
  CurrentView_ = kOptionsView;
  options_->Open();
}

void MainWindow::cmd906_Click() {
  if (CurrentView_ == kPage906View) return;
  if (CurrentView_ != kStartPageView) {
    web_->WebBrowser1->show();
    web_->navbanner->hide();
    HideCurrentView();
  }
  web_->Navigate906();
  CurrentView_ = kPage906View;
}

void MainWindow::cmdayuda_Click() {
  const std::string path = context_.app.ProgramFolder() + "/" + kHelpDocument;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    context_.app.dialogs().Show("No se encuentra el fichero de ayuda:\r\n" + path, kProgramTitle,
                                DialogIcon::Exclamation);
    return;
  }
  if (help_.isNull()) help_ = new HelpWindow(QString::fromStdString(path), this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!background_.isNull()) {
    painter.drawPixmap(0, 0, background_);
    return;
  }
  PaintPlainBackground(painter, rect());
  painter.setPen(QPen(QColor(0xe8, 0xa3, 0x17), 2));
  painter.setBrush(QColor(0xff, 0xf8, 0xec));
  painter.drawRoundedRect(QRectF(layout::kContent).adjusted(-6, -6, 6, 6), 12, 12);
}

// Closing ends the program at once: nothing is asked or stored.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace tv
