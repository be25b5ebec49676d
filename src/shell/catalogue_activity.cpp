/*
 * Shows a strip with a moving bar and a cancel button while a catalogue request runs. The client's
 * busyChanged signal drives both the strip, through SetBusy, and the widgets given to
 * DisableWhileBusy, while the button calls the client's Cancel. The strip takes its geometry from
 * the anchor widget, whose moves and resizes reach it through an event filter.
 */
#include "shell/catalogue_activity.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "shell/background_http_client.h"

namespace tv {

// The strip is a sibling of the anchor, not its child, so both use the same parent coordinates and
// the anchor's geometry can be copied as it stands.
CatalogueActivity::CatalogueActivity(QWidget* anchor, BackgroundHttpClient& requests)
    : QFrame(anchor->parentWidget()), anchor_(anchor) {
  setObjectName(QStringLiteral("actividadCatalogo"));
  // The style sheet selects the frame by its object name, so the name is set first.
  setStyleSheet(BusyStripStyleSheet(objectName()));
  auto* label = new QLabel(QStringLiteral("Consultando nuestro servidor…"), this);
  label->setObjectName(QStringLiteral("lblactividad"));
  auto* bar = new QProgressBar(this);
  bar->setRange(0, 0);  // no end known: the bar moves while the request runs
  bar->setTextVisible(false);
  auto* cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancel->setObjectName(QStringLiteral("cmdcancelar"));
  cancel->setToolTip(QStringLiteral("Deja de esperar la respuesta de nuestro servidor"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 6, 12, 6);
  row->addWidget(label);
  row->addWidget(bar, 1);
  row->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, &requests, &BackgroundHttpClient::Cancel);
  connect(&requests, &BackgroundHttpClient::busyChanged, this, &CatalogueActivity::SetBusy);
  anchor_->installEventFilter(this);
  hide();
}

bool CatalogueActivity::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    setGeometry(anchor_->geometry());
  }
  // The event is only observed: the base class lets it through and the anchor still handles it.
  return QFrame::eventFilter(watched, event);
}

void CatalogueActivity::SetBusy(bool busy) {
  if (!busy) {
    hide();
    return;
  }
  setGeometry(anchor_->geometry());
  show();
  // Siblings created after the strip would otherwise be stacked above it.
  raise();
}
QString BusyStripStyleSheet(const QString& objectName) {
  return QStringLiteral("#") + objectName +
         QStringLiteral(
             " { background: #fff8ec; border: 2px solid #e8a317; border-radius: 10px; }"
             "QProgressBar { border: 1px solid #dcc3a1; border-radius: 4px; background: #ffffff; }"
             "QProgressBar::chunk { background: #c2185b; }");
}

// The list must not be empty: its first widget is the connection's context, and the connection
// ends when that widget is destroyed, so the others must live at least as long. The end of a
// request enables them all, whatever their state before it.
void DisableWhileBusy(BackgroundHttpClient& requests, const std::vector<QWidget*>& actions) {
  QObject::connect(&requests, &BackgroundHttpClient::busyChanged, actions.front(),
                   [actions](bool busy) {
                     for (QWidget* action : actions) action->setEnabled(!busy);
                   });
}

}  // namespace tv
