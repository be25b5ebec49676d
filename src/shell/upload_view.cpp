/*
 * Lets the user write a melody in Nokia composer notation or in RTTTL, listen to it and send it to
 * the catalogue. The composer half goes through ComposerSteps, which turns name, tempo and notes
 * into RTTTL or shows why it cannot; the RTTTL half takes its text as written. Upload sends
 * whatever PendingRtttl holds, so each upload handler sets it first, while Play puts its text into
 * the application's current melody record. An event filter and a validator together keep the tempo
 * field to at most three digits.
 */
#include "shell/upload_view.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "catalogue/upload.h"
#include "composer/composer_entry.h"
#include "midi/playback.h"
#include "shell/catalogue_activity.h"
#include "shell/playback_box.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
namespace {

// Suggestions for the tempo list, in rising order. The box is editable, so other numbers can be
// typed as well.
constexpr const char* kTempos[] = {"40", "45", "50", "56", "63", "70", "80", "90",
                                   "100", "112", "125", "140", "160", "180", "200", "225"};

}  // namespace

UploadView::UploadView(QWidget* panel, ShellContext& context, std::string& pendingRtttl)
    : QObject(panel),
      context_(context),
      PendingRtttl(pendingRtttl),
      page_(MakeViewPage(panel, "subida")),
      lbltitulocompo(MakeLabel(page_, "lbltitulocompo", QStringLiteral("FORMATO COMPOSITOR NOKIA"))),
      lblformatocompo(MakeLabel(
          page_, "lblformatocompo",
          QStringLiteral("(las melodias en este formato son similares a: 4f1, 8a1, 8a1, 8a1, 8a1, "
                         "8#a1...)"))),
      lblporfacomprueba(MakeLabel(
          page_, "lblporfacomprueba",
          QStringLiteral("POR FAVOR, comprueba que la melodia que vas a introducir no está ya "
                         "disponible en nuestra base de datos"))),
      lblMsg(MakeLabel(page_, "lblMsg", QString())),
      lblnombremelodiasube(MakeLabel(page_, "lblnombremelodiasube",
                                     QStringLiteral("Nombre de la melodia:"))),
      txtcomponombremelodia(MakeLineEdit(page_, "txtcomponombremelodia")),
      lbltemposube(MakeLabel(page_, "lbltemposube", QStringLiteral("Tempo:"))),
      txtcompoTempo(MakeComboBox(page_, "txtcompoTempo", true)),
      txtmelodiacompo(MakeTextBox(page_, "txtmelodiacompo", TextFont::Melody)),
      cmdscuchacumpo(MakeButton(page_, "cmdscuchacumpo", QStringLiteral("Es&cuchar"),
                                QStringLiteral("Escucha la melodía escrita en formato compositor"))),
      cmdsubecompo(MakeButton(page_, "cmdsubecompo", QStringLiteral("&Subir melodia compositor"),
                              QStringLiteral("Envía al catálogo la melodía escrita en formato "
                                             "compositor"))),
      lbltitulortttl(MakeLabel(page_, "lbltitulortttl", QStringLiteral("FORMATO RTTTL NOKIA"))),
      labelformatortttl(MakeLabel(
          page_, "labelformatortttl",
          QStringLiteral("(las melodias en este formato son similares a: "
                         "Disney:d=4,o=5,b=140:,d,E.,8f#...)"))),
      txtrtttlsube(MakeTextBox(page_, "txtrtttlsube", TextFont::Melody)),
      cmdscuchartttl(MakeButton(page_, "cmdscuchartttl", QStringLiteral("&Escuchar RTTTL"),
                                QStringLiteral("Escucha la melodía escrita en RTTTL"))),
      cmdsubirmelortttl(MakeButton(page_, "cmdsubirmelortttl", QStringLiteral("Subir melodia &RTTTL"),
                                   QStringLiteral("Envía al catálogo la melodía escrita en RTTTL"))),
      rtf(MakeTextBox(page_, "rtf", TextFont::Melody)) {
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
  // Adding the first item to an empty combo box selects it; -1 clears that, so the tempo starts
  // blank and the user has to choose one.
  txtcompoTempo->setCurrentIndex(-1);
  // Completing "1" to "100" would hide from the user what was typed.
  txtcompoTempo->setCompleter(nullptr);
  // Keys typed while the box has the focus reach the combo box first, which
  // hands them to its line edit directly: the filter watches both.
  txtcompoTempo->installEventFilter(this);
  // The line edit exists only because the combo box was made editable.
  txtcompoTempo->lineEdit()->installEventFilter(this);
  // What is pasted meets the same rule.
  txtcompoTempo->lineEdit()->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  // Needs every widget above to exist, as it places them all except rtf.
  Arrange();

  // The sixteen controls the view shows; the upload view is hidden from the start.
  controls_ = {lbltitulocompo, lblformatocompo, lblporfacomprueba, lblMsg, lblnombremelodiasube,
               txtcomponombremelodia, lbltemposube, txtcompoTempo, txtmelodiacompo, cmdscuchacumpo,
               cmdsubecompo, lbltitulortttl, labelformatortttl, txtrtttlsube, cmdscuchartttl,
               cmdsubirmelortttl};
  SetShown(controls_, false);
  // Left out of controls_, so Show does not bring it up; it only receives the text that
  // ComposerSteps writes.
  rtf->hide();

  connect(cmdscuchacumpo, &QPushButton::clicked, this, &UploadView::cmdscuchacumpo_Click);
  connect(cmdsubecompo, &QPushButton::clicked, this, &UploadView::cmdsubecompo_Click);
  connect(cmdscuchartttl, &QPushButton::clicked, this, &UploadView::cmdscuchartttl_Click);
  connect(cmdsubirmelortttl, &QPushButton::clicked, this, &UploadView::cmdsubirmelortttl_Click);
  // Every button here sets the text an upload sends, so all wait for a running request.
  DisableWhileBusy(context_.requests,
                   {cmdscuchacumpo, cmdsubecompo, cmdscuchartttl, cmdsubirmelortttl});
}

// The notice across the top; the composer half on the left, the RTTTL half on
// the right, each with its buttons at the bottom.
void UploadView::Arrange() {
  txtcompoTempo->setFixedWidth(90);
  auto* fields = new QGridLayout;
  fields->setContentsMargins(0, 0, 0, 0);
  fields->addWidget(lblnombremelodiasube, 0, 0);
  fields->addWidget(txtcomponombremelodia, 0, 1);
  fields->addWidget(lbltemposube, 1, 0);
  fields->addWidget(txtcompoTempo, 1, 1, Qt::AlignLeft);
  // The name field takes the spare width, while the tempo box keeps its 90 pixels at the left.
  fields->setColumnStretch(1, 1);
  QVBoxLayout* composer = MakeColumn({lbltitulocompo, lblformatocompo});
  composer->addLayout(fields);
  composer->addWidget(txtmelodiacompo, 1);
  composer->addWidget(lblMsg);
  QHBoxLayout* composerButtons = MakeRow({cmdscuchacumpo});
  composerButtons->addWidget(cmdsubecompo, 1);
  composer->addLayout(composerButtons);
  QVBoxLayout* rtttl = MakeColumn({lbltitulortttl, labelformatortttl});
  rtttl->addWidget(txtrtttlsube, 1);
  QHBoxLayout* rtttlButtons = MakeRow({cmdscuchartttl});
  rtttlButtons->addWidget(cmdsubirmelortttl, 1);
  rtttl->addLayout(rtttlButtons);
  QHBoxLayout* halves = MakeRow();
  halves->setSpacing(14);
  // Equal stretch factors give both halves the same share of the width.
  halves->addLayout(composer, 1);
  halves->addLayout(rtttl, 1);
  auto* page = new QVBoxLayout(page_);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(lblporfacomprueba);
  page->addLayout(halves, 1);
}

// The fields are not cleared here or in Hide, so what the user has typed survives a visit to
// another view.
void UploadView::Show() {
  page_->show();
  SetShown(controls_, true);
  txtcomponombremelodia->setFocus();
}

void UploadView::Hide() {
  SetShown(controls_, false);
  page_->hide();
}

// The tempo field takes digits only, three at most; Backspace always works.
// Keys that type nothing (arrows, Tab, Enter, shortcuts) pass untouched.
bool UploadView::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are judged; every other event takes the normal route.
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString typed = key->text();
  // Shortcuts such as Ctrl+V are let through here, which is why the field also has a validator for
  // the pasted text.
  if (typed.isEmpty() || key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
    return false;
  }
  // Read as a whole code point, so a character outside the 16-bit range is not judged by half of
  // its surrogate pair.
  const char32_t character = typed.toUcs4().value(0);
  // Tab (9), Enter (13) and Escape (27) lie below the space character and pass. Backspace (8) does
  // too, but goes on to TempoKeyAccepted.
  if (character < U' ' && key->key() != Qt::Key_Backspace) return false;
  // A typed digit replaces the selected text, so that text does not count.
  const QLineEdit* field = txtcompoTempo->lineEdit();
  QString kept = field->text();
  // With "20" selected in "120", start 1 and length 2 leave "1", so the new key is judged against
  // one digit instead of three.
  if (field->hasSelectedText()) kept.remove(field->selectionStart(), field->selectedText().size());
  if (TempoKeyAccepted(character, FromQt(kept))) return false;
  // Returning true stops the event, so the refused character does not reach the field; the beep
  // tells the user that the key was noticed.
  QApplication::beep();
  return true;
}

// Returns true only when PendingRtttl holds the melody just converted. On a refusal the user is
// told why and PendingRtttl keeps its earlier value, so callers must not play or send it.
bool UploadView::ComposerSteps() {
  ComposerOutcome outcome =
      RunComposerSteps(FromQt(txtcomponombremelodia->text()), FromQt(txtcompoTempo->currentText()),
                       FromQtLines(txtmelodiacompo->toPlainText()));
  // The caption is set before the refusal is checked, so it changes on failure as well; an empty
  // one wipes the message of the last attempt.
  lblMsg->setText(ToQt(outcome.Caption));
  // Without a new text the box keeps the one from an earlier run.
  if (outcome.RtfText) rtf->setPlainText(ToQt(*outcome.RtfText));
  if (outcome.Refusal) {
    context_.app.dialogs().ShowMessage(*outcome.Refusal);
    return false;
  }
  // Dereferenced without a test: RunComposerSteps has to supply this text whenever it gives no
  // Refusal.
  PendingRtttl = *outcome.PendingRtttl;
  return true;
}

// Converts again on each click, so edits made since the last one are heard.
void UploadView::cmdscuchacumpo_Click() {
  if (ComposerSteps()) Play(PendingRtttl);
}

// Does not rely on an earlier listen: the steps run again, and a refusal ends the upload before
// anything is sent. The catalogue name is the one typed in the name field.
void UploadView::cmdsubecompo_Click() {
  if (ComposerSteps()) Upload(FromQt(txtcomponombremelodia->text()));
}

// Plays the box's text directly, with no composer steps and no use of the name or tempo fields.
void UploadView::cmdscuchartttl_Click() { Play(FromQtLines(txtrtttlsube->toPlainText())); }

void UploadView::cmdsubirmelortttl_Click() {
  // The label belongs to the composer half, so a message left there would seem to be about this
  // upload.
  lblMsg->clear();
  PendingRtttl = FromQtLines(txtrtttlsube->toPlainText());
  // The name comes from the RTTTL text itself, not from the composer half's name field.
  Upload(RtttlUploadName(PendingRtttl));
}

// The record is a reference to the application's own, so playing here replaces the current
// melody's RTTTL; the record's other fields are not touched here.
void UploadView::Play(const std::string& rtttl) {
  MelodyRecord& record = context_.app.Record();
  record.Rtttl = rtttl;
  PlayInBox(record, context_);
}

// Takes only the name; the melody is read from PendingRtttl, which the caller must have set just
// before.
void UploadView::Upload(const std::string& name) {
  UploadRtttl(context_.catalogue, PendingRtttl, name, context_.app.dialogs());
}

}  // namespace tv
