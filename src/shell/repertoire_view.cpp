#include "shell/repertoire_view.h"

#include "app/print_page.h"
#include "catalogue/repertoire_list.h"
#include "core/melody_file.h"
#include "shell/playback_box.h"
#include "shell/printing/print_job.h"
#include "shell/entry_list.h"
#include "shell/form_layout.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
using namespace layout::repertoire;

RepertoireView::RepertoireView(QWidget* form, QListWidget& list, ShellContext& context)
    : QObject(form),
      context_(context),
      List1(list),
      lbltextresult(MakeLabel(form, "lbltextresult", QString(), kCaption)),
      Label1(MakeLabel(form, "Label1", QStringLiteral("Como introducir la melodía en tu movil:"),
                       kHowToLabel)),
      textresultado(MakeTextBox(form, "textresultado", kResult, TextFont::Melody)),
      Textavisos(MakeTextBox(form, "Textavisos", kInstructions, TextFont::Proportional)),
      Label2(MakeLabel(form, "Label2", QStringLiteral("Tempo:"), kTempoLabel)),
      texttempo(MakeLineEdit(form, "texttempo", kTempo)),
      picreproducir(MakePictureButton(form, "picreproducir", QStringLiteral("&Escuchar melodía"),
                                      QStringLiteral("Escucha la melodía elegida"),
                                      QStringLiteral("icons/listen-48.png"), kListen)),
      picconvertir(MakePictureButton(form, "picconvertir", QStringLiteral("&Visualizar melodía"),
                                     QStringLiteral("Muestra cómo introducir la melodía elegida en tu móvil"),
                                     QStringLiteral("icons/convert-48.png"), kConvert)),
      picimprimir(MakePictureButton(form, "picimprimir", QStringLiteral("&Imprimir Melodía"),
                                    QStringLiteral("Imprime la melodía con sus instrucciones"),
                                    QStringLiteral("icons/print-48.png"), kPrint)) {
  textresultado->setPlainText(
      QStringLiteral("Si pulsas sobre la lupa que hay a la derecha de la lista de canciones, podrás "
                     "ver como introducir la melodía seleccionada en tu móvil.\n"));
  Textavisos->setPlainText(
      QStringLiteral("Si pulsas sobre el altavoz situado sobre la lupa, podrás escuchar la canción "
                     "(la melodía sonará ligeramente peor que en tu móvil)\n"));
  lbltextresult->setProperty("caption", true);
  connect(picconvertir, &QToolButton::clicked, this, &RepertoireView::picconvertir_Click);
  connect(picreproducir, &QToolButton::clicked, this, &RepertoireView::picreproducir_Click);
  connect(picimprimir, &QToolButton::clicked, this, &RepertoireView::picimprimir_Click);
}

void RepertoireView::Refill() {
  InitMelodyRecord(context_.app.Record());
  FillList(List1, BuildRepertoireList(context_.app.ProgramFolder()));
}

void RepertoireView::Show() {
  List1.setGeometry(kList);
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
