#include "shell/help_window.h"

#include <QShortcut>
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
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

}  // namespace tv
