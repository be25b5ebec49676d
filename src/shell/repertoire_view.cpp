#include "shell/repertoire_view.h"

#include <QApplication>
#include <QClipboard>

#include "app/print_page.h"
#include "catalogue/repertoire_list.h"
#include "core/melody_file.h"
#include "shell/playback_box.h"
#include "shell/printing/print_job.h"
#include "shell/entry_list.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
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
                           QStringLiteral("Copia el resultado al portapapeles"))) {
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
  textresultado->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  connect(cmdcopiar, &QPushButton::clicked, this, &RepertoireView::cmdcopiar_Click);
  connect(picconvertir, &QToolButton::clicked, this, &RepertoireView::picconvertir_Click);
  connect(picreproducir, &QToolButton::clicked, this, &RepertoireView::picreproducir_Click);
  connect(picimprimir, &QToolButton::clicked, this, &RepertoireView::picimprimir_Click);
}

// The list, the buttons' column (with room below for one more), and the
// conversion's caption, result, instructions and tempo.
void RepertoireView::Arrange() {
  listHolder_->setLayout(MakeColumn());
  QVBoxLayout* buttons = MakeColumn({picreproducir, picconvertir, picimprimir});
  buttons->addStretch(1);
  for (QWidget* button : {picreproducir, picconvertir, picimprimir}) button->setFixedWidth(140);
  texttempo->setFixedWidth(96);
  // Room for a caption of four lines, so that a long entry name never clips it.
  QFont bold = lbltextresult->font();
  bold.setBold(true);
  lbltextresult->setMinimumHeight(QFontMetrics(bold).lineSpacing() * 4 + 4);
  lbltextresult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QHBoxLayout* tempoRow = MakeRow({Label2, texttempo});
  tempoRow->addStretch(1);
  tempoRow->addWidget(cmdcopiar);
  QVBoxLayout* result = MakeColumn({lbltextresult});
  result->addWidget(textresultado, 1);
  result->addWidget(Label1);
  result->addWidget(Textavisos, 1);
  result->addLayout(tempoRow);
  auto* columns = new QHBoxLayout(page_);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->addWidget(listHolder_, 2);
  columns->addLayout(buttons);
  columns->addLayout(result, 3);
}

void RepertoireView::Refill() {
  InitMelodyRecord(context_.app.Record());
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
  picimprimir->setEnabled(false);
  List1.setFocus();
}

void RepertoireView::Hide() {
  SetShown({lbltextresult, Label1, Label2, &List1, picreproducir, picconvertir, picimprimir,
            Textavisos, textresultado, texttempo},
           false);
  page_->hide();
}

void RepertoireView::EntryActivated() { picconvertir->click(); }

void RepertoireView::cmdcopiar_Click() {
  QApplication::clipboard()->setText(textresultado->toPlainText());
}

void RepertoireView::picconvertir_Click() {
  ListEntry entry = SelectedEntry(List1);
  if (entry.text.empty()) return;
  ConversionView view;
  ConversionOutcome outcome = context_.app.ConvertEntry(entry.text, entry.MelodyNumber, view);
  if (outcome != ConversionOutcome::Cancelled && outcome != ConversionOutcome::Unreadable) {
    lbltextresult->setText(ToQt(view.caption));
    textresultado->setPlainText(ToQt(view.result));
    Textavisos->setPlainText(ToQt(view.instructions));
    texttempo->setText(ToQt(view.tempo));
  }
  picimprimir->setEnabled(true);
}

void RepertoireView::picreproducir_Click() {
  ListEntry entry = SelectedEntry(List1);
  if (entry.text.empty()) return;
  const std::string path =
      MelodyFilePath(context_.app.ProgramFolder(), entry.text, entry.MelodyNumber);
  std::optional<std::string> line = ReadFirstLine(path);
  if (!line) {
    // Nothing to play; the user learns why.
    context_.app.dialogs().Show("No se ha podido leer el fichero de la melodía:\r\n" + path,
                                kProgramTitle, DialogIcon::Exclamation);
    return;
  }
  MelodyRecord& record = context_.app.Record();
  record.Rtttl = UnescapeSharps(*line);
  PlayInBox(record, context_);
}

void RepertoireView::picimprimir_Click() {
  PrintValues values{SelectedEntry(List1).text, FromQtLines(Textavisos->toPlainText()),
                     FromQt(texttempo->text()), FromQtLines(textresultado->toPlainText()),
                     context_.app.SelectedModel()};
  PrintMelodyPage(context_.app.ProgramFolder(), values,
                  ChoosePrintDestination(context_.app.settings()), context_.app.dialogs());
}

}  // namespace tv
