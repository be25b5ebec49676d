/*
 * Runs the page where a melody is picked from a list and converted, played, printed, saved,
 * exported or imported. The list is lent by the caller: Show moves it into this page, and an event
 * filter on its viewport catches files dropped on it. Converting fills the result boxes and notes
 * the phone model in shownModel_; copying, saving and printing then take their text from those
 * boxes. Playing and exporting instead read the selected entry's file again and put its text in
 * the shared record.
 */
#include "shell/repertoire_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>

#include "app/print_page.h"
#include "catalogue/repertoire_list.h"
#include "core/atomic_file.h"
#include "core/melody_file.h"
#include "formats/saved_text.h"
#include "importers/imported_melody.h"
#include "shell/playback_box.h"
#include "shell/printing/print_job.h"
#include "shell/entry_list.h"
#include "shell/file_choice.h"
#include "shell/melody_import_action.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
// The controls are built as children of page_, so page_ must be declared before them in the class:
// members are initialised in the order of declaration, not in the order written here.
RepertoireView::RepertoireView(QWidget* panel, EntryList& list, ShellContext& context)
    : QObject(panel),
      context_(context),
      List1(list),
      page_(MakeViewPage(panel, "repertorio")),
      listHolder_(new QWidget(page_)),
      lbltextresult(MakeLabel(page_, "lbltextresult", QString())),
      Label1(MakeLabel(page_, "Label1", QStringLiteral("Como introducir la melodía en tu movil:"))),
      textresultado(MakeTextBox(page_, "textresultado", TextFont::Melody)),
      Textavisos(MakeTextBox(page_, "Textavisos", TextFont::Proportional)),
      Label2(MakeLabel(page_, "Label2", QStringLiteral("Tempo:"))),
      texttempo(MakeLineEdit(page_, "texttempo")),
      picreproducir(MakePictureButton(page_, "picreproducir", QStringLiteral("&Escuchar melodía"),
                                      QStringLiteral("Escucha la melodía elegida"),
                                      QStringLiteral("icons/listen-48.png"))),
      picconvertir(MakePictureButton(page_, "picconvertir", QStringLiteral("&Visualizar melodía"),
                                     QStringLiteral("Muestra cómo introducir la melodía elegida en tu móvil"),
                                     QStringLiteral("icons/convert-48.png"))),
      picimprimir(MakePictureButton(page_, "picimprimir", QStringLiteral("&Imprimir Melodía"),
                                    QStringLiteral("Imprime la melodía con sus instrucciones"),
                                    QStringLiteral("icons/print-48.png"))),
      cmdcopiar(MakeButton(page_, "cmdcopiar", QStringLiteral("Copiar"),
                           QStringLiteral("Copia el resultado al portapapeles"))),
      cmdguardar(MakeButton(page_, "cmdguardar", QStringLiteral("&Guardar…"),
                            QStringLiteral("Guarda el resultado en un fichero de texto"))),
      cmdexportar(MakeButton(page_, "cmdexportar", QStringLiteral("E&xportar tono…"),
                             QStringLiteral("Graba la melodía elegida como tono de llamada: OGG, "
                                            "M4R (iPhone), MP3, FLAC o WAV"))),
      lblsegundos(MakeLabel(page_, "lblsegundos", QStringLiteral("Repetir hasta:"))),
      txtsegundos(new QSpinBox(page_)),
      cmdimportar(MakeButton(page_, "cmdimportar", QStringLiteral("Im&portar…"),
                             QStringLiteral("Trae al repertorio tonos antiguos (.ott, .mid, .imy o "
                                            "textos RTTTL); también puedes soltarlos sobre la "
                                            "lista"))),
      exporter_(new RingToneExportAction(page_, context)) {
  txtsegundos->setObjectName(QStringLiteral("txtsegundos"));
  txtsegundos->setRange(0, 600);
  txtsegundos->setSuffix(QStringLiteral(" s"));
  // Shown in place of the minimum value, so 0 reads "una vez" with no suffix.
  txtsegundos->setSpecialValueText(QStringLiteral("una vez"));
  txtsegundos->setToolTip(QStringLiteral("Repite la melodía hasta estos segundos; «una vez» "
                                         "(0) graba la melodía una vez"));
  lblsegundos->setBuddy(txtsegundos);
  Arrange();
  textresultado->setPlainText(
      QStringLiteral("Si pulsas sobre la lupa que hay a la derecha de la lista de canciones, podrás "
                     "ver como introducir la melodía seleccionada en tu móvil.\n"));
  Textavisos->setPlainText(
      QStringLiteral("Si pulsas sobre el altavoz situado sobre la lupa, podrás escuchar la canción "
                     "(la melodía sonará ligeramente peor que en tu móvil)\n"));
  lbltextresult->setProperty("caption", true);
  // The result is the program's answer: selectable and copied, never edited.
  textresultado->setReadOnly(true);
  // Must come after setReadOnly, which sets flags of its own that leave out selection by keyboard.
  textresultado->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  connect(cmdcopiar, &QPushButton::clicked, this, &RepertoireView::cmdcopiar_Click);
  connect(picconvertir, &QToolButton::clicked, this, &RepertoireView::picconvertir_Click);
  connect(picreproducir, &QToolButton::clicked, this, &RepertoireView::picreproducir_Click);
  connect(picimprimir, &QToolButton::clicked, this, &RepertoireView::picimprimir_Click);
  connect(cmdguardar, &QPushButton::clicked, this, &RepertoireView::cmdguardar_Click);
  connect(cmdexportar, &QPushButton::clicked, this, &RepertoireView::cmdexportar_Click);
  connect(cmdimportar, &QPushButton::clicked, this, &RepertoireView::cmdimportar_Click);
  List1.setAcceptDrops(true);
  // In a scroll area the drag and drop events arrive at the viewport, not at the list itself.
  List1.viewport()->installEventFilter(this);
  UpdateSaveButton();
}

// The list, the buttons' column (with room below for one more), and the
// conversion's caption, result, instructions and tempo.
void RepertoireView::Arrange() {
  // The holder starts with an empty column; Show puts the lent list in it.
  listHolder_->setLayout(MakeColumn());
  QVBoxLayout* listColumn = MakeColumn({listHolder_});
  listColumn->setStretch(0, 1);
  listColumn->addWidget(cmdimportar);
  QVBoxLayout* buttons = MakeColumn({picreproducir, picconvertir, picimprimir});
  buttons->addSpacing(12);
  buttons->addWidget(cmdexportar);
  buttons->addWidget(lblsegundos);
  buttons->addWidget(txtsegundos);
  buttons->addStretch(1);
  const std::initializer_list<QWidget*> column = {picreproducir, picconvertir, picimprimir,
                                                  cmdexportar,   lblsegundos,  txtsegundos};
  for (QWidget* control : column) control->setFixedWidth(140);
  texttempo->setFixedWidth(96);
  // Room for a caption of four lines, so that a long entry name never clips it.
  QFont bold = lbltextresult->font();
  bold.setBold(true);
  lbltextresult->setMinimumHeight(QFontMetrics(bold).lineSpacing() * 4 + 4);
  lbltextresult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QHBoxLayout* tempoRow = MakeRow({Label2, texttempo});
  tempoRow->addStretch(1);
  tempoRow->addWidget(cmdcopiar);
  tempoRow->addWidget(cmdguardar);
  QVBoxLayout* result = MakeColumn({lbltextresult});
  result->addWidget(textresultado, 1);
  result->addWidget(Label1);
  result->addWidget(Textavisos, 1);
  result->addLayout(tempoRow);
  result->addWidget(exporter_->Strip());
  auto* columns = new QHBoxLayout(page_);
  columns->setContentsMargins(0, 0, 0, 0);
  // Spare width is shared 2 to 3 between the list and the result; the buttons' column has no
  // stretch and keeps its fixed width.
  columns->addLayout(listColumn, 2);
  columns->addLayout(buttons);
  columns->addLayout(result, 3);
}

// Resets the shared record along with the list. ImportFiles rebuilds the list by itself and leaves
// the record alone.
void RepertoireView::Refill() {
  context_.app.ResetRecord();
  FillList(List1, BuildRepertoireList(context_.app.ProgramFolder()));
}

void RepertoireView::Show() {
  List1.MoveInto(*listHolder_);
  // Wide enough for the entries, leaving the result its room.
  listHolder_->setMinimumWidth(List1.WidthForEntries(320));
  page_->show();
  SetShown({&List1, lbltextresult, Label1, textresultado, Textavisos, Label2, texttempo,
            picreproducir, picconvertir, picimprimir},
           true);
  // Printing is off at each opening and comes back through picconvertir_Click. Saving depends on
  // shownModel_ instead, which outlives Hide, so a result from an earlier visit can still be
  // saved.
  picimprimir->setEnabled(false);
  UpdateSaveButton();
  List1.setFocus();
}

// The texts and shownModel_ are left as they are, so the last result is there again at the next
// Show.
void RepertoireView::Hide() {
  SetShown({lbltextresult, Label1, Label2, &List1, picreproducir, picconvertir, picimprimir,
            Textavisos, textresultado, texttempo},
           false);
  page_->hide();
}

// Goes through the button rather than calling the handler, so nothing happens while the button is
// disabled.
void RepertoireView::EntryActivated() { picconvertir->click(); }

void RepertoireView::cmdcopiar_Click() {
  QApplication::clipboard()->setText(textresultado->toPlainText());
}

void RepertoireView::picconvertir_Click() {
  ListEntry entry = SelectedEntry(List1);
  if (entry.text.empty()) return;
  ConversionView view;
  ConversionOutcome outcome = context_.app.ConvertEntry(entry.text, entry.MelodyNumber, view);
  // After a cancelled or unreadable conversion the boxes and shownModel_ both keep their old
  // contents, so the result on show still belongs to the model noted for it.
  if (outcome != ConversionOutcome::Cancelled && outcome != ConversionOutcome::Unreadable) {
    lbltextresult->setText(ToQt(view.caption));
    textresultado->setPlainText(ToQt(view.result));
    Textavisos->setPlainText(ToQt(view.instructions));
    texttempo->setText(ToQt(view.tempo));
    // Kept because another phone may be chosen later, while the text on show stays in this model's
    // format. Saving goes by this model, not by the one selected at that moment.
    shownModel_ = context_.app.SelectedModel();
  }
  picimprimir->setEnabled(true);
  UpdateSaveButton();
}

// Enables saving when the model of the shown result has a row with a text extension.
// cmdguardar_Click relies on this when it reads the extension without testing it, so call this
// after each change of shownModel_.
void RepertoireView::UpdateSaveButton() {
  const FormatRow* row = shownModel_.empty() ? nullptr : FindDispatchRow(shownModel_);
  cmdguardar->setEnabled(row != nullptr && SavedTextExtension(*row).has_value());
}

void RepertoireView::cmdguardar_Click() {
  const FormatRow* row = FindDispatchRow(shownModel_);
  if (row == nullptr) return;
  const std::string extension = *SavedTextExtension(*row);
  // The extension carries its dot: ".txt" gives the pattern "*.txt", and substr(1) gives the
  // default extension "txt". The proposed name comes from the selected entry, in the home folder.
  const QString chosen = ChooseFile(
      context_.app.fileDialog(), true, "Guardar el resultado",
      {{"Ficheros " + extension + " (*" + extension + ")", "*" + extension}},
      extension.substr(1), QDir::homePath() + QStringLiteral("/") +
                               ToQt(CleanMelodyName(SelectedEntry(List1).text, "melodia")));
  if (chosen.isEmpty()) return;
  const std::string path = *SavedTextPath(*row, FromQt(chosen));
  // The box holds "\n" between lines; FromQtLines turns them into the engine's "\r\n" before they
  // are written.
  if (!WriteFileAtomically(path, FromQtLines(textresultado->toPlainText()))) {
    context_.app.dialogs().Show("No se ha podido grabar el fichero:\r\n" + path, kProgramTitle,
                                DialogIcon::Exclamation);
    return;
  }
  context_.app.dialogs().Show("Melodía guardada en:\r\n" + path, kProgramTitle,
                              DialogIcon::Information);
}

// Reads the selected entry's file anew at each call, whatever the result boxes show. Gives nothing
// when there is no entry or no text could be read, and the callers then just return.
std::optional<std::string> RepertoireView::SelectedRtttl() {
  ListEntry entry = SelectedEntry(List1);
  if (entry.text.empty()) return std::nullopt;
  return ReadMelodyFile(MelodyFilePath(context_.app.ProgramFolder(), entry.text, entry.MelodyNumber),
                        context_.app.dialogs());
}

void RepertoireView::picreproducir_Click() {
  std::optional<std::string> rtttl = SelectedRtttl();
  if (!rtttl) return;
  MelodyRecord& record = context_.app.Record();
  record.Rtttl = *rtttl;
  // Does not return until the playback box is closed.
  PlayInBox(record, context_);
}

void RepertoireView::cmdexportar_Click() {
  std::optional<std::string> rtttl = SelectedRtttl();
  if (!rtttl) return;
  MelodyRecord& record = context_.app.Record();
  record.Rtttl = *rtttl;
  // The seconds go along as typed, with 0 standing for a single pass of the melody.
  exporter_->Start(record, SelectedEntry(List1).text, txtsegundos->value(), cmdexportar);
}

void RepertoireView::cmdimportar_Click() {
  const QString chosen = ChooseFile(context_.app.fileDialog(), false, "Importar tonos",
                                    ImportFilters(), "", QString());
  // An empty name means that no file was chosen. A chosen file takes the same way as dropped ones.
  if (!chosen.isEmpty()) ImportFiles({chosen});
}

void RepertoireView::ImportFiles(const QStringList& paths) {
  std::optional<ListEntry> imported = ImportMelodyFiles(paths, context_);
  // With nothing imported, the list and its selection stay untouched.
  if (!imported) return;
  FillList(List1, BuildRepertoireList(context_.app.ProgramFolder()));
  for (int i = 0; i < List1.count(); ++i) {
    QListWidgetItem* item = List1.item(i);
    // The name is not enough to find the entry, so the melody number kept in the item's user data
    // must match too. The search runs to the end of the list; should two items match, the last one
    // stays selected.
    if (FromQt(item->text()) == imported->text &&
        item->data(Qt::UserRole).toInt() == imported->MelodyNumber) {
      List1.setCurrentItem(item);
      List1.scrollToItem(item);
    }
  }
}

// Returning true keeps the event from the list; false lets the list handle it as usual.
bool RepertoireView::eventFilter(QObject* watched, QEvent* event) {
  // Only drags are looked at: other events reach the viewport while the list
  // is being destroyed, when it can no longer be asked anything.
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // The filter stays installed while this page is hidden, so drags over the lent list are then
  // left alone.
  if (watched != List1.viewport() || !page_->isVisible()) return false;
  if (type == QEvent::DragEnter || type == QEvent::DragMove) {
    // Drag enter and drag move events both derive from QDropEvent, so one cast serves the two.
    auto* drag = static_cast<QDropEvent*>(event);
    if (!drag->mimeData()->hasUrls()) return false;
    drag->acceptProposedAction();
    return true;
  }
  auto* drop = static_cast<QDropEvent*>(event);
  QStringList paths;
  for (const QUrl& url : drop->mimeData()->urls()) {
    // Web addresses are skipped: a drop with one local file and one link imports the file. While
    // dragging, any URL is accepted, and this test waits for the drop.
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  if (paths.isEmpty()) return false;
  drop->acceptProposedAction();
  ImportFiles(paths);
  return true;
}

void RepertoireView::picimprimir_Click() {
  // The values are given by position, so their order must follow the fields of PrintValues;
  // swapped texts would still compile.
  PrintValues values{SelectedEntry(List1).text, FromQtLines(Textavisos->toPlainText()),
                     FromQt(texttempo->text()), FromQtLines(textresultado->toPlainText()),
                     context_.app.SelectedModel()};
  // The printer setting is read at each printing, so a change in the options counts from the next
  // page. The returned status is not needed here, as PrintMelodyPage tells the user about a
  // failure itself.
  PrintMelodyPage(context_.app.ProgramFolder(), values,
                  ChoosePrintDestination(context_.app.settings()), context_.app.dialogs());
}

}  // namespace tv
