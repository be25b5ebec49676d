/*
 * Fills a brand box and a model box that follows it, and hands the chosen text back when the view
 * is left. Open rebuilds both lists and then restores the stored model. A brand change made by
 * hand or by code reaches cmbmarcas_Click, which refills the models. Each refill replaces the text
 * of the model box, so the stored model has to be set after the last one.
 */
#include "shell/options_view.h"

#include <QApplication>
#include <QSignalBlocker>

#include "shell/form_layout.h"
#include "shell/qt_text.h"
#include "shell/widget_factory.h"

namespace tv {
using namespace layout::options;

namespace {
constexpr int kSamsungIndex = 2;
}  // namespace

OptionsView::OptionsView(QWidget* form, ShellContext& context)
    : QObject(form),
      context_(context),
      Label4(MakeLabel(form, "Label4", QStringLiteral("Marca de su teléfono:"), kBrandLabel)),
      cmbmarcas(MakeComboBox(form, "cmbmarcas", kBrand, false)),
      Label3(MakeLabel(form, "Label3", QStringLiteral("Modelo/Formato de melodía:"), kModelLabel)),
      cmbformatos(MakeComboBox(form, "cmbformatos", kModel, true)) {
  for (QWidget* control : std::vector<QWidget*>{Label4, cmbmarcas, Label3, cmbformatos}) {
    control->setProperty("large", true);
  }
  cmbmarcas->setToolTip(QStringLiteral("Elige la marca de tu teléfono móvil"));
  cmbformatos->setToolTip(
      QStringLiteral("Elige tu modelo o el formato de melodía que acepta tu móvil"));
  // A brand picked by the user or by the program lists that brand's models.
  connect(cmbmarcas, &QComboBox::currentIndexChanged, this, &OptionsView::cmbmarcas_Click);
}

void OptionsView::Open() {
  SetShown({cmbmarcas, cmbformatos, Label3, Label4}, true);
  cmbmarcas->setFocus();
  {
    const QSignalBlocker quiet(cmbmarcas);
    cmbmarcas->clear();
  }
  LoadPhoneModelTable();
  // LoadPhoneModelTable refills the models before it builds the table, so on the first opening
  // this call is the first to read the built table.
  FillModelCombo();
  // Clicks made meanwhile wait their turn: one action runs at a time.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const std::string& model = context_.app.SelectedModel();
  if (!model.empty()) cmbformatos->setCurrentText(ToQt(model));
  SelectBrandOfModel(model);
  // A stored model of the brand already selected causes no index change and so no refill by
  // signal. This call puts the box on its first entry either way, and the text is set again after
  // it.
  FillModelCombo();
  if (!model.empty()) cmbformatos->setCurrentText(ToQt(model));
}

void OptionsView::Hide(bool windowReady) {
  SetShown({cmbmarcas, cmbformatos, Label3, Label4}, false);
  // Typed text is stored just like a listed model.
  if (windowReady) context_.app.StoreSelectedModel(FromQt(cmbformatos->currentText()));
}

void OptionsView::LoadPhoneModelTable() {
  {
    // Adding the brands selects nothing yet; only the selection below does.
    const QSignalBlocker quiet(cmbmarcas);
    for (const std::string& brand : PhoneBrands()) cmbmarcas->addItem(ToQt(brand));
    // Qt selects the first item added to an empty box. Going back to -1 makes the selection below
    // a real change, which emits the signal.
    cmbmarcas->setCurrentIndex(-1);
  }
  cmbmarcas->setCurrentIndex(kSamsungIndex);
  FillModelCombo();
  PhoneModelTable_ = BuildPhoneModelTable();
}

void OptionsView::FillModelCombo() {
  cmbformatos->clear();
  for (const std::string& model : ModelsOfBrand(PhoneModelTable_, FromQt(cmbmarcas->currentText()))) {
    cmbformatos->addItem(ToQt(model));
  }
  if (cmbformatos->count() > 0) cmbformatos->setCurrentIndex(0);
}

void OptionsView::cmbmarcas_Click() { FillModelCombo(); }

void OptionsView::SelectBrandOfModel(const std::string& model) {
  std::optional<std::string> brand = BrandOfModel(model);
  // Text that belongs to no known brand leaves the brand box as it is.
  if (!brand) return;
  if (std::optional<std::size_t> index = BrandIndex(*brand)) {
    cmbmarcas->setCurrentIndex(static_cast<int>(*index));
  }
}

}  // namespace tv
