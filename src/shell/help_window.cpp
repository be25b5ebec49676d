/*
 * Shows a local HTML document in a text browser that fills a separate window, with links to the
 * web passed on to the system.
 */
#include "shell/help_window.h"

#include <QKeyEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/art.h"

namespace tv {

HelpWindow::HelpWindow(const QString& documentPath, QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("ayuda"));
  setWindowTitle(QStringLiteral("Ayuda de TonoVerbena"));
  setWindowIcon(LoadArtIcon(QStringLiteral("tonoverbena-256.png")));
  resize(760, 600);
  browser_->setObjectName(QStringLiteral("textoayuda"));
  browser_->setOpenExternalLinks(true);
  browser_->setSource(QUrl::fromLocalFile(documentPath));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // The keys scroll the document at once; Escape goes on to the window.
  setFocusProxy(browser_);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Closing merely hides the window, since it is not set to be deleted on close; showing it
    // again brings back the same browser.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tv
