/*
 * Saves a melody as an audio file without freezing the window. Start asks for a path, copies the
 * melody and the settings into an ExportJob and runs RunExport on a thread; the thread's finished
 * signal brings control back to Finished, which reads the outcome from the same job. Messages
 * raised on the thread are kept in the job, because Qt widgets may be used only on the main
 * thread. A non-null thread_ marks a running export and makes Start refuse a second one.
 */
#include "shell/ring_tone_export_action.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "audio/ring_tone_export.h"
#include "core/file_extension.h"
#include "importers/imported_melody.h"
#include "platform/fluid_synth_engine.h"
#include "platform/ring_tone_file.h"
#include "shell/catalogue_activity.h"
#include "shell/qt_text.h"

namespace tv {

// The messages of an export, kept on its thread and shown once it ends.
class KeptMessages : public Dialogs {
 public:
  void ShowMessage(const DialogMessage& message) override { shown.push_back(message); }
  std::vector<DialogMessage> shown;
};

// Both lambdas in Start hold the job through a shared_ptr, so it lasts as long as either needs it.
// It has no lock: once the thread runs, the main thread leaves the job alone until finished
// arrives.
struct ExportJob {
  MelodyRecord record;
  RingToneRequest request;
  std::string soundFont;
  Sound sound = Sound::Instrument;
  KeptMessages messages;
  bool written = false;
};

namespace {

std::vector<FileFilter> AudioFilters() {
  std::vector<FileFilter> filters;
  for (const AudioFormatInfo& info : AudioFormats()) {
    const std::string pattern = std::string("*") + info.extension;
    filters.push_back({std::string(info.description) + " (" + pattern + ")", pattern});
  }
  return filters;
}

// The format the typed extension names, else the chosen filter's.
AudioFormat FormatOfChoice(const std::string& path, int filterIndex) {
  if (std::optional<AudioFormat> typed = AudioFormatOfPath(path)) return *typed;
  const auto& formats = AudioFormats();
  // Filter indexes count from 1 in the order AudioFilters built them, so 2 gives formats[1]. Zero
  // or a number past the end falls back to the first format, which means the list must not be
  // empty.
  const int index = filterIndex >= 1 && filterIndex <= int(formats.size()) ? filterIndex - 1 : 0;
  return formats[std::size_t(index)].format;
}

void RunExport(ExportJob& job) {
  job.written = ExportRingToneFile(job.soundFont, job.sound, job.record, job.request, job.messages);
}

QFrame* MakeStrip(QWidget* page) {
  auto* strip = new QFrame(page);
  strip->setObjectName(QStringLiteral("actividadExportar"));
  strip->setStyleSheet(BusyStripStyleSheet(strip->objectName()));
  auto* label = new QLabel(QStringLiteral("Grabando el tono…"), strip);
  auto* bar = new QProgressBar(strip);
  // An empty range makes the bar move without end, since the export reports no progress.
  bar->setRange(0, 0);
  bar->setTextVisible(false);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(12, 6, 12, 6);
  row->addWidget(label);
  row->addWidget(bar, 1);
  strip->hide();
  return strip;
}

}  // namespace

RingToneExportAction::RingToneExportAction(QWidget* page, ShellContext& context)
    : QObject(page), context_(context), page_(page), strip_(MakeStrip(page)) {}

RingToneExportAction::~RingToneExportAction() {
  // The thread writes into its job until it ends.
  if (thread_) thread_->wait();
}

void RingToneExportAction::Start(const MelodyRecord& record, const std::string& name, int seconds,
                                 QWidget* button) {
  FileDialog* dialogs = context_.app.fileDialog();
  if (dialogs == nullptr || thread_) return;
  FileDialogRequest request;
  request.title = kExportTitle;
  request.filters = AudioFilters();
  // The + 1 steps over the extension's leading dot.
  request.defaultExtension = InfoOf(AudioFormats().front().format).extension + 1;
  request.folder = FromQt(QDir::homePath());
  request.name = CleanMelodyName(name, "tono");
  const std::optional<FileDialogAnswer> choice = dialogs->ShowSave(request);
  if (!choice) return;
  auto job = std::make_shared<ExportJob>();
  job->record = record;
  job->request.format = FormatOfChoice(choice->path, choice->filterIndex);
  // Zero or less keeps the default length of the request.
  if (seconds > 0) job->request.seconds = seconds;
  job->request.outPath = WithExtension(choice->path, InfoOf(job->request.format).extension);
  // The settings are read here, on the main thread, so that the worker uses copies only.
  job->soundFont = context_.app.settings().Get(kSoundFontSetting);
  job->sound = StoredSound(context_.app.settings());
  button_ = button;
  button->setEnabled(false);
  strip_->show();
  thread_ = QThread::create([job] { RunExport(*job); });
  // Passing this as the context runs the lambda on this object's thread instead of the worker's.
  // The connection comes before start(), so even a very short export cannot finish unnoticed.
  connect(thread_, &QThread::finished, this, [this, job] {
    thread_->deleteLater();
    thread_ = nullptr;
    Finished(*job);
  });
  thread_->start();
}

void RingToneExportAction::Finished(const ExportJob& job) {
  strip_->hide();
  // The QPointer is null if the button was destroyed while the export ran.
  if (button_) button_->setEnabled(true);
  if (job.written) {
    ShowWhereItWent(job);
    return;
  }
  for (const DialogMessage& message : job.messages.shown) context_.app.dialogs().ShowMessage(message);
}

void RingToneExportAction::ShowWhereItWent(const ExportJob& job) {
  QStringList texts;
  for (const DialogMessage& message : job.messages.shown) texts << ToQt(message.text);
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(kExportTitle),
                  texts.join(QStringLiteral("\n\n")), QMessageBox::Ok, page_->window());
  box.setObjectName(QStringLiteral("mensajeExportar"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* open = box.addButton(QStringLiteral("Abrir la &carpeta"), QMessageBox::ActionRole);
  open->setObjectName(QStringLiteral("cmdabrircarpeta"));
  open->setToolTip(QStringLiteral("Abre la carpeta donde se ha grabado el tono"));
  box.exec();
  if (box.clickedButton() == open) {
    // Opens the folder, not the file: for /music/tono.wav that is /music.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QFileInfo(ToQt(job.request.outPath)).absolutePath()));
  }
}

}  // namespace tv
