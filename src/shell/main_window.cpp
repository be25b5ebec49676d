/*
 * Builds the main window and switches its content panel between the views. CurrentView_ records
 * the view on show: a button's handler hides that view, shows its own and stores the new number,
 * and List1_Activated uses the number to pass a chosen entry on. The search and repertoire views
 * share one list widget, and the start page and page 906 share one browser. Help is the exception,
 * as it opens in a separate window and leaves the current view alone.
 */
#include "shell/main_window.h"

#include <filesystem>

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

#include "app/program_folder.h"
#include "catalogue/update_marker.h"
#include "shell/art.h"
#include "shell/catalogue_activity.h"
#include "shell/clickable_area.h"
#include "shell/entry_list.h"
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
    : QWidget(nullptr),
      context_(context),
      background_(LoadArt(QStringLiteral("backdrop.png"))),
      frame_(new QHBoxLayout(this)),
      sideColumn_(new QVBoxLayout),
      panel_(new QWidget(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("TonoVerbena"));
  setWindowIcon(LoadArtIcon(QStringLiteral("tonoverbena-256.png")));
  setStyleSheet(MainWindowStyleSheet());
  panel_->setObjectName(QStringLiteral("panel"));
  auto* content = new QVBoxLayout(panel_);
  content->setContentsMargins(layout::kPanelInset, layout::kPanelInset, layout::kPanelInset,
                              layout::kPanelInset);
  frame_->addLayout(sideColumn_);
  // The stretch of 1 gives the panel all the width the side buttons leave.
  frame_->addWidget(panel_, 1);

  connect(MakeArea("cmdayuda", QStringLiteral("Pulsa aquí si quieres saber más"),
                   QStringLiteral("Ayuda"), 1),
          &ClickableArea::clicked, this, &MainWindow::cmdayuda_Click);
  connect(MakeArea("cmdopciones",
                   QStringLiteral("Pulsa aquí para elegir tu modelo de móvil y otras opciones del "
                                  "programa"),
                   QStringLiteral("Opciones"), 2),
          &ClickableArea::clicked, this, &MainWindow::cmdopciones_Click);
  connect(MakeArea("cmd906", QStringLiteral("Consigue logos y melodías rápidamente"),
                   QStringLiteral("906"), 3),
          &ClickableArea::clicked, this, &MainWindow::cmd906_Click);
  connect(MakeArea("cmdinicio", QStringLiteral("Pulsa aquí para ver las canciones que ya has enviado"),
                   QStringLiteral("Subir melodías"), 4),
          &ClickableArea::clicked, this, &MainWindow::cmdinicio_Click);
  connect(MakeArea("cmdbuscar", QStringLiteral("Pulsa aquí para buscar una melodía"),
                   QStringLiteral("Buscar"), 5),
          &ClickableArea::clicked, this, &MainWindow::cmdbuscar_Click);
  connect(MakeArea("cmdrepertorio", QStringLiteral("Vuelve a la pantalla principal"),
                   QStringLiteral("Repertorio"), 6),
          &ClickableArea::clicked, this, &MainWindow::cmdrepertorio_Click);
  // Takes up the spare height below the buttons, so they stay together at the top.
  sideColumn_->addStretch(1);
  new QShortcut(QKeySequence::HelpContents, this, this, &MainWindow::cmdayuda_Click);

  // Built before the search and repertoire views, which are handed a reference to it.
  List1 = new EntryList(panel_);
  connect(List1, &QListWidget::itemActivated, this, &MainWindow::List1_Activated);
  web_ = new WebPages(panel_, context_);
  search_ = new SearchView(panel_, *List1, context_);
  repertoire_ = new RepertoireView(panel_, *List1, context_);
  options_ = new OptionsView(panel_, context_);
  upload_ = new UploadView(panel_, context_, PendingRtttl_);
  new CatalogueActivity(web_->navbanner, context_.requests);

  setMinimumWidth(layout::kMinimumWidth);
  // The art's own size, unless the screen is smaller.
  QSize size = layout::kMainWindow;
  // The 40 pixels leave room for a title bar. With 1024x600 available the window becomes 900x560.
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableSize() - QSize(0, 40));
  resize(size);
  ApplyScale();
  // Comes last because it hides and shows views that must all exist by then.
  Form_Load();
}

MainWindow::~MainWindow() = default;

ClickableArea* MainWindow::MakeArea(const char* name, const QString& tooltip,
                                    const QString& caption, int number) {
  const QString key = QStringLiteral("Ctrl+%1").arg(number);
  auto* area = new ClickableArea(this, QString::fromLatin1(name),
                                 tooltip + QStringLiteral(" (") + key + QStringLiteral(")"), caption,
                                 LoadArt(QStringLiteral("side/%1.png").arg(QString::fromLatin1(name))));
  // The shortcut emits the area's own clicked signal, so the key and the mouse reach the same
  // handler.
  new QShortcut(QKeySequence(key), this, area, &ClickableArea::clicked);
  sideColumn_->addWidget(area);
  areas_.push_back(area);
  return area;
}

void MainWindow::ApplyScale() {
  // A height of 744 gives 744 / 620 = 1.2, which makes a side button 242x98 from 202x82. A height
  // of 400 would give 0.65 and is held at 0.8.
  const double scale = std::clamp(double(height()) / layout::kArtHeight, layout::kSmallestScale,
                                  layout::kLargestScale);
  // Adding 0.5 before the cut to int rounds to the nearest pixel.
  auto scaled = [scale](int pixels) { return int(pixels * scale + 0.5); };
  frame_->setContentsMargins(scaled(layout::kSideColumnLeft), scaled(layout::kSideButtonsTop),
                             scaled(layout::kPanelRight), scaled(layout::kPanelBottom));
  frame_->setSpacing(scaled(layout::kPanelGap));
  sideColumn_->setSpacing(scaled(layout::kSideButtonGap));
  for (ClickableArea* area : areas_) {
    area->SetScaledSize(QSize(scaled(layout::kSideButton.width()), scaled(layout::kSideButton.height())));
  }
}

void MainWindow::Form_Load() {
  // HideCurrentView works on CurrentView_, so each number is set in turn. WindowReady_ is still 0
  // here, which keeps the options view from storing fields that have not been filled yet.
  for (int view : {kSearchView, kRepertoireView, kPage906View, kOptionsView}) {
    CurrentView_ = view;
    HideCurrentView();
  }
  CurrentView_ = kStartPageView;
  // The loop hid the browser along with page 906, so it has to be shown again.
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
      // Leaving the options view is also what stores the selected model and any edited setting, so
      // a switch of view must go through here.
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
  // Stands before the early return, so it runs on every click, even with the search view already
  // open.
  RenameUpdateMarker(context_.app.ProgramFolder());
  if (CurrentView_ == kSearchView) return;
  HideCurrentView();
  // The list may still hold the repertoire's entries, which must not appear as search results.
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
  // Set before Open, which processes waiting events: whatever runs then already finds the options
  // view current.
  CurrentView_ = kOptionsView;
  options_->Open();
}

void MainWindow::cmd906_Click() {
  if (CurrentView_ == kPage906View) return;
  // From the start page the browser is already on show, and HideCurrentView would hide it; only
  // the other views need the switch.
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
  // The overload with an error code returns false on failure instead of throwing, so an unreadable
  // path ends in the same message as a missing file.
  if (!std::filesystem::is_regular_file(path, error)) {
    context_.app.dialogs().Show("No se encuentra el fichero de ayuda:\r\n" + path, kProgramTitle,
                                DialogIcon::Exclamation);
    return;
  }
  // The window is created at the first request and reused afterwards; the QPointer turns null if
  // it is ever deleted.
  if (help_.isNull()) help_ = new HelpWindow(QString::fromStdString(path), this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void MainWindow::List1_Activated() {
  // With any other view current an activation does nothing.
  if (CurrentView_ == kSearchView) search_->EntryActivated();
  if (CurrentView_ == kRepertoireView) repertoire_->EntryActivated();
}

// The backdrop follows the window's height; a window wider than the
// picture shows the plain sky beyond it. The cream panel is drawn here.
void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Painted first, so it remains visible wherever the picture does not reach or could not be
  // loaded.
  PaintPlainBackground(painter, rect());
  if (!background_.isNull()) {
    const double scale = double(height()) / background_.height();
    painter.drawPixmap(QRectF(0, 0, background_.width() * scale, height()), background_,
                       QRectF(background_.rect()));
  }
  // The pen is 2 pixels wide and centred on the line, so moving the edge in by 1 keeps the whole
  // frame within the panel's geometry.
  const QRectF panel = QRectF(panel_->geometry()).adjusted(1, 1, -1, -1);
  painter.setPen(QPen(QColor(0xe8, 0xa3, 0x17), 2));
  painter.setBrush(QColor(0xff, 0xfb, 0xf3));
  painter.drawRoundedRect(panel, layout::kPanelRadius, layout::kPanelRadius);
  painter.setPen(QPen(QColor(0xe8, 0xa3, 0x17, 115), 1));
  painter.setBrush(Qt::NoBrush);
  // The inner line lies 4 pixels further in, with a radius of 13 instead of 16 so its corners
  // follow the outer ones.
  painter.drawRoundedRect(panel.adjusted(4, 4, -4, -4), layout::kPanelRadius - 3,
                          layout::kPanelRadius - 3);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  ApplyScale();
  QWidget::resizeEvent(event);
}

// Closing ends the program at once: nothing is asked or stored.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace tv
