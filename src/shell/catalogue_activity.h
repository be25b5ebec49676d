#pragma once

#include <vector>

#include <QFrame>

namespace tv {

class BackgroundHttpClient;

// The strip that shows a catalogue request is running, with "Cancelar". It
// lies over the banner's place (the banner keeps its own place in every
// layout) and follows it when the window changes size.
class CatalogueActivity : public QFrame {
  Q_OBJECT

 public:
  CatalogueActivity(QWidget* anchor, BackgroundHttpClient& requests);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetBusy(bool busy);

  QWidget* anchor_;
};

// The look of a strip that shows work running: the frame of this objectName
// and its progress bar.
QString BusyStripStyleSheet(const QString& objectName);

// The actions stay disabled while a catalogue request runs.
void DisableWhileBusy(BackgroundHttpClient& requests, const std::vector<QWidget*>& actions);

}  // namespace tv
