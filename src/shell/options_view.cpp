/*
 * Runs the options page: the phone's brand and model, and the program's other settings. Open fills
 * the controls from the stored values, and Hide stores the model and any text field still unsaved.
 * The three text fields go through one table, settingFields_, whose rows name the field, its
 * setting, the check for typed text and the way a stored value is shown; StoreSetting works from
 * such a row. Changing the brand refills the model list, so a model has to be selected after its
 * brand.
 */
#include "shell/options_view.h"

#include <QApplication>
#include <QFormLayout>
#include <QPrinterInfo>
#include <QSignalBlocker>

#include "catalogue/catalogue_settings.h"
#include "core/dialogs.h"
#include "core/file_dialog.h"
#include "platform/fluid_synth_engine.h"
#include "shell/file_choice.h"
#include "shell/printing/print_destination.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {

namespace {

// The brand's row in cmbmarcas, counted from 0. It depends on the order of PhoneBrands.
constexpr int kSamsungIndex = 2;

// Gives ChoosePrinter the one-argument form the table needs. The printers are asked for at each
// check, so one added while the program runs is accepted.
SettingChoice ChooseInstalledPrinter(const QString& typed) {
  return ChoosePrinter(typed, QPrinterInfo::availablePrinterNames());
}

QString StoredText(const std::string& stored) { return ToQt(stored); }

}  // namespace

OptionsView::OptionsView(QWidget* panel, ShellContext& context)
    : QObject(panel),
      context_(context),
      page_(MakeViewPage(panel, "opciones")),
      Label4(MakeLabel(page_, "Label4", QStringLiteral("Marca de su teléfono:"))),
      cmbmarcas(MakeComboBox(page_, "cmbmarcas", false)),
      Label3(MakeLabel(page_, "Label3", QStringLiteral("Modelo/Formato de melodía:"))),
      cmbformatos(MakeComboBox(page_, "cmbformatos", true)),
      lblajustes(MakeLabel(page_, "lblajustes", QStringLiteral("Otros ajustes"))),
      txtcatalogo(MakeLineEdit(page_, "txtcatalogo")),
      txtimpresora(MakeLineEdit(page_, "txtimpresora")),
      cmdimpresora(MakeButton(page_, "cmdimpresora", QStringLiteral("Elegir fichero PDF…"),
                              QStringLiteral("Elige el fichero PDF en el que se imprimirán las "
                                             "melodías"))),
      txtsoundfont(MakeLineEdit(page_, "txtsoundfont")),
      cmdsoundfont(MakeButton(page_, "cmdsoundfont", QStringLiteral("Elegir fichero…"),
                              QStringLiteral("Elige un banco de sonidos SoundFont (.sf2)"))),
      cmbsonido(MakeComboBox(page_, "cmbsonido", false)) {
  for (QWidget* control : std::vector<QWidget*>{Label4, cmbmarcas, Label3, cmbformatos}) {
    control->setProperty("large", true);
  }
  cmbmarcas->setToolTip(QStringLiteral("Elige la marca de tu teléfono móvil"));
  cmbformatos->setToolTip(
      QStringLiteral("Elige tu modelo o el formato de melodía que acepta tu móvil"));
  lblajustes->setProperty("heading", true);
  txtcatalogo->setToolTip(QStringLiteral("La dirección del catálogo de melodías, por ejemplo "
                                         "http://127.0.0.1:8906"));
  txtimpresora->setToolTip(QStringLiteral("Vacío para la impresora predeterminada, el nombre de "
                                          "otra impresora o la ruta de un fichero PDF"));
  txtimpresora->setPlaceholderText(QStringLiteral("Impresora predeterminada"));
  txtsoundfont->setToolTip(QStringLiteral("Vacío para el banco de sonidos General MIDI instalado; "
                                          "se usa desde la próxima vez que abras el programa"));
  txtsoundfont->setPlaceholderText(QStringLiteral("El instalado (fluid-soundfont-gm)"));
  for (Sound sound : {Sound::Instrument, Sound::PhoneBuzzer}) {
    // The enum value travels as item data, so reading and selecting a sound do not depend on its
    // position in the list.
    cmbsonido->addItem(QString::fromUtf8(SoundLabel(sound)), static_cast<int>(sound));
  }
  cmbsonido->setToolTip(QStringLiteral("Cómo suenan las melodías al escucharlas y al exportarlas"));
  // The order of the rows counts: cmdimpresora_Click and cmdsoundfont_Click take theirs by index,
  // 1 and 2.
  settingFields_ = {
      {txtcatalogo, kCatalogueSetting, &ChooseCatalogueAddress, &StoredText},
      {txtimpresora, kPrinterSetting, &ChooseInstalledPrinter, &PrinterFieldText},
      {txtsoundfont, kSoundFontSetting, &ChooseSoundFont, &StoredText},
  };
  for (const SettingField& entry : settingFields_) {
    // The row is captured by value, so the connection does not depend on the loop variable.
    connect(entry.field, &QLineEdit::editingFinished, this, [this, entry] { StoreSetting(entry); });
  }
  connect(cmdimpresora, &QPushButton::clicked, this, &OptionsView::cmdimpresora_Click);
  connect(cmdsoundfont, &QPushButton::clicked, this, &OptionsView::cmdsoundfont_Click);
  // The activated signal comes from the user's choice alone, so selecting the stored sound in
  // ShowStoredSettings does not store it again.
  connect(cmbsonido, &QComboBox::activated, this, &OptionsView::cmbsonido_Click);
  // A brand picked by the user or by the program lists that brand's models.
  connect(cmbmarcas, &QComboBox::currentIndexChanged, this, &OptionsView::cmbmarcas_Click);
  Arrange();
}

// The brand and the model, then the other settings, in a column at the
// middle of the panel.
void OptionsView::Arrange() {
  auto* settings = new QFormLayout;
  settings->setContentsMargins(0, 0, 0, 0);
  settings->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  settings->addRow(QStringLiteral("Dirección del catálogo:"), txtcatalogo);
  settings->addRow(QStringLiteral("Impresora o fichero PDF:"), MakeRow({txtimpresora, cmdimpresora}));
  settings->addRow(QStringLiteral("Banco de sonidos (SoundFont):"),
                   MakeRow({txtsoundfont, cmdsoundfont}));
  settings->addRow(QStringLiteral("&Sonido:"), cmbsonido);
  QVBoxLayout* column = MakeColumn({Label4, cmbmarcas});
  column->addSpacing(14);
  column->addWidget(Label3);
  column->addWidget(cmbformatos);
  column->addSpacing(24);
  column->addWidget(lblajustes);
  column->addLayout(settings);
  column->addStretch(1);
  auto* page = new QHBoxLayout(page_);
  page->setContentsMargins(24, 20, 24, 0);
  page->addStretch(1);
  page->addLayout(column, 8);
  page->addStretch(1);
}

void OptionsView::ShowStoredSettings() {
  for (const SettingField& entry : settingFields_) {
    // Setting the text from code does not emit editingFinished, so filling the fields stores
    // nothing.
    entry.field->setText(entry.shown(context_.app.settings().Get(entry.setting)));
  }
  cmbsonido->setCurrentIndex(
      cmbsonido->findData(static_cast<int>(StoredSound(context_.app.settings()))));
  // The address in use: the stored one, else the default.
  txtcatalogo->setText(ToQt(context_.catalogue.baseUrl));
}

void OptionsView::StoreSetting(const SettingField& entry) {
  if (storing_) return;  // the message box below takes the focus away once more
  const std::string before = context_.app.settings().Get(entry.setting);
  // The comparison is with what the field showed, not with the raw setting. With no address stored
  // the field shows the default, and leaving it untouched does not write that default to the
  // settings file.
  const QString shownBefore =
      entry.field == txtcatalogo ? ToQt(context_.catalogue.baseUrl) : entry.shown(before);
  if (entry.field->text() == shownBefore) return;
  // Stays set across the message boxes and is cleared after all three outcomes, so a return added
  // in between would block later storing.
  storing_ = true;
  const SettingChoice choice = entry.choose(entry.field->text());
  if (!choice.problem.isEmpty()) {
    context_.app.dialogs().Show(FromQt(choice.problem), kProgramTitle, DialogIcon::Exclamation);
    entry.field->setText(shownBefore);
  } else if (!context_.app.settings().Set(entry.setting, choice.stored)) {
    context_.app.dialogs().Show("No se ha podido guardar el ajuste en el fichero de ajustes.",
                                kProgramTitle, DialogIcon::Exclamation);
    entry.field->setText(shownBefore);
  } else {
    // Changes the address in use as well, so it applies without a restart and ShowStoredSettings
    // shows it.
    if (entry.field == txtcatalogo) context_.catalogue.baseUrl = choice.stored;
    // The field takes the stored form: an address typed with a closing slash loses it, and
    // "~/a.pdf" appears as the full path.
    entry.field->setText(entry.shown(choice.stored));
  }
  storing_ = false;
}

void OptionsView::StoreAllSettings() {
  for (const SettingField& entry : settingFields_) StoreSetting(entry);
}

void OptionsView::cmdimpresora_Click() {
  const QString chosen =
      ChooseFile(context_.app.fileDialog(), true, "Imprimir en un fichero PDF",
                 {{"Documentos PDF (*.pdf)", "*.pdf"}}, "pdf", txtimpresora->text());
  // A cancelled dialog leaves both the field and the setting as they were.
  if (chosen.isEmpty()) return;
  txtimpresora->setText(chosen);
  // Placing the text from code does not count as finished editing, so the setting is stored
  // explicitly, with the same checks as typed text.
  StoreSetting(settingFields_[1]);
}

void OptionsView::cmdsoundfont_Click() {
  QString current = txtsoundfont->text();
  // With the field empty the dialog starts at the file FindSoundFont comes up with, if there is
  // one.
  if (current.isEmpty()) current = ToQt(FindSoundFont(""));
  const QString chosen = ChooseFile(
      context_.app.fileDialog(), false, "Elegir un banco de sonidos",
      {{"Bancos de sonidos SoundFont (*.sf2)", "*.sf2;*.SF2"}}, "", current);
  if (chosen.isEmpty()) return;
  txtsoundfont->setText(chosen);
  StoreSetting(settingFields_[2]);
}

void OptionsView::cmbsonido_Click() {
  const auto sound = static_cast<Sound>(cmbsonido->currentData().toInt());
  if (!StoreSound(context_.app.settings(), sound)) {
    context_.app.dialogs().Show("No se ha podido guardar el ajuste en el fichero de ajustes.",
                                kProgramTitle, DialogIcon::Exclamation);
    // Puts the selection back to the sound that is still stored.
    ShowStoredSettings();
    return;
  }
  // Reached once the setting is saved, so the sound in use and the stored one agree; useSound may
  // be unset.
  if (context_.useSound) context_.useSound(sound);
}

void OptionsView::Open() {
  page_->show();
  SetShown({cmbmarcas, cmbformatos, Label3, Label4}, true);
  ShowStoredSettings();
  cmbmarcas->setFocus();
  {
    // Clearing the combo changes its index, which would otherwise refill the models for a brand
    // that is gone.
    const QSignalBlocker quiet(cmbmarcas);
    cmbmarcas->clear();
  }
  LoadPhoneModelTable();
  // LoadPhoneModelTable builds the table as its last step, so the models are listed from it here.
  FillModelCombo();
  // Clicks made meanwhile wait their turn: one action runs at a time.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const std::string& model = context_.app.SelectedModel();
  if (!model.empty()) cmbformatos->setCurrentText(ToQt(model));
  SelectBrandOfModel(model);
  // Each filling goes back to the first model. The stored model is therefore set once more at the
  // end, when its brand's list is in place.
  FillModelCombo();
  if (!model.empty()) cmbformatos->setCurrentText(ToQt(model));
}

void OptionsView::Hide(bool windowReady) {
  SetShown({cmbmarcas, cmbformatos, Label3, Label4}, false);
  // False while the main window loads, when the combo is still empty and would store an empty
  // model.
  if (windowReady) {
    context_.app.StoreSelectedModel(FromQt(cmbformatos->currentText()));
    // Catches an edit whose field never reported it as finished. Unchanged fields return early in
    // StoreSetting. This runs before the page is hidden, so a message about a refused text appears
    // with its field still on show.
    StoreAllSettings();
  }
  page_->hide();
}

void OptionsView::LoadPhoneModelTable() {
  {
    // Adding the brands selects nothing yet; only the selection below does.
    const QSignalBlocker quiet(cmbmarcas);
    // Adds to what the combo holds, so the caller must have cleared it or the brands would appear
    // twice.
    for (const std::string& brand : PhoneBrands()) cmbmarcas->addItem(ToQt(brand));
    cmbmarcas->setCurrentIndex(-1);
  }
  // Going from -1 to a real row is a change of index, so the signal fires and cmbmarcas_Click
  // runs.
  cmbmarcas->setCurrentIndex(kSamsungIndex);
  FillModelCombo();
  PhoneModelTable_ = BuildPhoneModelTable();
}

void OptionsView::FillModelCombo() {
  cmbformatos->clear();
  for (const std::string& model : ModelsOfBrand(PhoneModelTable_, FromQt(cmbmarcas->currentText()))) {
    cmbformatos->addItem(ToQt(model));
  }
  // A brand without models leaves the combo empty, with nothing selected.
  if (cmbformatos->count() > 0) cmbformatos->setCurrentIndex(0);
}

void OptionsView::cmbmarcas_Click() { FillModelCombo(); }

void OptionsView::SelectBrandOfModel(const std::string& model) {
  std::optional<std::string> brand = BrandOfModel(model);
  // A model that belongs to no known brand leaves the brand selection as it is.
  if (!brand) return;
  if (std::optional<std::size_t> index = BrandIndex(*brand)) {
    // BrandIndex is used directly as the combo's row, so the brands must be listed there in the
    // order it counts them.
    cmbmarcas->setCurrentIndex(static_cast<int>(*index));
  }
}

}  // namespace tv
