#pragma once

#include <memory>
#include <string>

#include <QFrame>
#include <QPointer>
#include <QThread>

#include "core/melody_record.h"
#include "shell/shell_context.h"

namespace tv {

struct ExportJob;

// "Exportar tono…": asks where in the save dialog (one filter per audio
// format; the format follows the filter or the typed extension), renders and
// encodes the melody on a thread of its own while a strip says so, then says
// where the file went, with a button that opens its folder.
class RingToneExportAction : public QObject {
  Q_OBJECT

 public:
  RingToneExportAction(QWidget* page, ShellContext& context);
  ~RingToneExportAction() override;

  // The strip shown while an export runs, for the view to place.
  QFrame* Strip() const { return strip_; }
  // Exports the record's melody, proposing the name for its file, repeated
  // up to seconds (0: once); the button stays disabled until the export ends.
  void Start(const MelodyRecord& record, const std::string& name, int seconds, QWidget* button);

 private:
  void Finished(const ExportJob& job);
  void ShowWhereItWent(const ExportJob& job);

  ShellContext& context_;
  QWidget* page_;
  QFrame* strip_;
  QPointer<QThread> thread_;
  QPointer<QWidget> button_;
};

}  // namespace tv
