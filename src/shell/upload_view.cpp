#include "shell/upload_view.h"

#include <QApplication>
#include <QKeyEvent>

#include "catalogue/upload.h"
#include "composer/composer_entry.h"
#include "shell/catalogue_activity.h"
#include "shell/form_layout.h"
#include "shell/playback_box.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
using namespace layout::upload;

namespace {

constexpr const char* kTempos[] = {"40", "45", "50", "56", "63", "70", "80", "90",
                                   "100", "112", "125", "140", "160", "180", "200", "225"};

}  // namespace

UploadView::UploadView(QWidget* form, ShellContext& context, std::string& pendingRtttl)
    : QObject(form),
      context_(context),
      PendingRtttl(pendingRtttl),
      lbltitulocompo(MakeLabel(form, "lbltitulocompo", QStringLiteral("FORMATO COMPOSITOR NOKIA"),
                               kComposerTitle)),
      lblformatocompo(MakeLabel(
          form, "lblformatocompo",
          QStringLiteral("(las melodias en este formato son similares a: 4f1, 8a1, 8a1, 8a1, 8a1, "
                         "8#a1...)"),
          kComposerFormat)),
      lblporfacomprueba(MakeLabel(
          form, "lblporfacomprueba",
          QStringLiteral("POR FAVOR, comprueba que la melodia que vas a introducir no está ya "
                         "disponible en nuestra base de datos"),
          kPleaseCheck)),
      lblMsg(MakeLabel(form, "lblMsg", QString(), kWarning)),
      lblnombremelodiasube(MakeLabel(form, "lblnombremelodiasube",
                                     QStringLiteral("Nombre de la melodia:"), kNameLabel)),
      txtcomponombremelodia(MakeLineEdit(form, "txtcomponombremelodia", kName)),
      lbltemposube(MakeLabel(form, "lbltemposube", QStringLiteral("Tempo:"), kTempoLabel)),
      txtcompoTempo(MakeComboBox(form, "txtcompoTempo", kTempo, true)),
      txtmelodiacompo(MakeTextBox(form, "txtmelodiacompo", kComposerMelody, TextFont::Melody)),
      cmdscuchacumpo(MakeButton(form, "cmdscuchacumpo", QStringLiteral("Es&cuchar"),
                                QStringLiteral("Escucha la melodía escrita en formato compositor"),
                                kComposerListen)),
      cmdsubecompo(MakeButton(form, "cmdsubecompo", QStringLiteral("&Subir melodia compositor"),
                              QStringLiteral("Envía al catálogo la melodía escrita en formato "
                                             "compositor"),
                              kComposerUpload)),
      lbltitulortttl(MakeLabel(form, "lbltitulortttl", QStringLiteral("FORMATO RTTTL NOKIA"),
                               kRtttlTitle)),
      labelformatortttl(MakeLabel(
          form, "labelformatortttl",
          QStringLiteral("(las melodias en este formato son similares a: "
                         "Disney:d=4,o=5,b=140:,d,E.,8f#...)"),
          kRtttlFormat)),
      txtrtttlsube(MakeTextBox(form, "txtrtttlsube", kRtttlMelody, TextFont::Melody)),
      cmdscuchartttl(MakeButton(form, "cmdscuchartttl", QStringLiteral("&Escuchar RTTTL"),
                                QStringLiteral("Escucha la melodía escrita en RTTTL"),
                                kRtttlListen)),
      cmdsubirmelortttl(MakeButton(form, "cmdsubirmelortttl", QStringLiteral("Subir melodia &RTTTL"),
                                   QStringLiteral("Envía al catálogo la melodía escrita en RTTTL"),
                                   kRtttlUpload)),
      rtf(MakeTextBox(form, "rtf", QRect(), TextFont::Melody)) {
  lbltitulocompo->setProperty("heading", true);
  lbltitulortttl->setProperty("heading", true);
  lblporfacomprueba->setProperty("notice", true);
  lblMsg->setProperty("warning", true);
  lblformatocompo->setProperty("hint", true);
  labelformatortttl->setProperty("hint", true);
  txtcomponombremelodia->setToolTip(QStringLiteral("El nombre con el que se guardará la melodía"));
  txtmelodiacompo->setToolTip(QStringLiteral("La melodía en formato compositor de Nokia"));
  txtrtttlsube->setToolTip(QStringLiteral("La melodía completa en RTTTL: nombre, cabecera y notas"));
  txtcompoTempo->setToolTip(QStringLiteral("Tempo (beats per minute)"));
  for (const char* tempo : kTempos) txtcompoTempo->addItem(QString::fromLatin1(tempo));
  txtcompoTempo->setCurrentIndex(-1);
  txtcompoTempo->lineEdit()->installEventFilter(this);

  // The sixteen controls the view shows; the upload view is hidden from the start.
  controls_ = {lbltitulocompo, lblformatocompo, lblporfacomprueba, lblMsg, lblnombremelodiasube,
               txtcomponombremelodia, lbltemposube, txtcompoTempo, txtmelodiacompo, cmdscuchacumpo,
               cmdsubecompo, lbltitulortttl, labelformatortttl, txtrtttlsube, cmdscuchartttl,
               cmdsubirmelortttl};
  SetShown(controls_, false);
  rtf->hide();

  connect(cmdscuchacumpo, &QPushButton::clicked, this, &UploadView::cmdscuchacumpo_Click);
  connect(cmdsubecompo, &QPushButton::clicked, this, &UploadView::cmdsubecompo_Click);
  connect(cmdscuchartttl, &QPushButton::clicked, this, &UploadView::cmdscuchartttl_Click);
  connect(cmdsubirmelortttl, &QPushButton::clicked, this, &UploadView::cmdsubirmelortttl_Click);
  // Every button here sets the text an upload sends, so all wait for a running request.
  DisableWhileBusy(context_.requests,
                   {cmdscuchacumpo, cmdsubecompo, cmdscuchartttl, cmdsubirmelortttl});
}

void UploadView::Show() {
  SetShown(controls_, true);
  txtcomponombremelodia->setFocus();
}

void UploadView::Hide() { SetShown(controls_, false); }

// The tempo field takes digits only, three at most; Backspace always works.
bool UploadView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const QString typed = static_cast<QKeyEvent*>(event)->text();
  if (typed.isEmpty()) return false;  // no character: arrows, Delete and the like
  const char32_t key = typed.toUcs4().value(0);
  if (TempoKeyAccepted(key, FromQt(txtcompoTempo->currentText()))) return false;
  QApplication::beep();
  return true;
}

bool UploadView::ComposerSteps() {
  ComposerOutcome outcome =
      RunComposerSteps(FromQt(txtcomponombremelodia->text()), FromQt(txtcompoTempo->currentText()),
                       FromQtLines(txtmelodiacompo->toPlainText()));
  lblMsg->setText(ToQt(outcome.Caption));
  if (outcome.RtfText) rtf->setPlainText(ToQt(*outcome.RtfText));
  if (outcome.Refusal) {
    context_.app.dialogs().ShowMessage(*outcome.Refusal);
    return false;
  }
  PendingRtttl = *outcome.PendingRtttl;
  return true;
}

void UploadView::cmdscuchacumpo_Click() {
  if (ComposerSteps()) Play(PendingRtttl);
}

void UploadView::cmdsubecompo_Click() {
  if (ComposerSteps()) Upload(FromQt(txtcomponombremelodia->text()));
}

void UploadView::cmdscuchartttl_Click() { Play(FromQtLines(txtrtttlsube->toPlainText())); }

void UploadView::cmdsubirmelortttl_Click() {
  lblMsg->clear();
  PendingRtttl = FromQtLines(txtrtttlsube->toPlainText());
  Upload(RtttlUploadName(PendingRtttl));
}

void UploadView::Play(const std::string& rtttl) {
  MelodyRecord& record = context_.app.Record();
  record.Rtttl = rtttl;
  PlayInBox(record, context_);
}

void UploadView::Upload(const std::string& name) {
  UploadRtttl(context_.catalogue, PendingRtttl, name, context_.app.dialogs());
}

}  // namespace tv
