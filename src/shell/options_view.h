#pragma once

#include <QComboBox>
#include <QLabel>

#include "formats/phone_models.h"
#include "shell/shell_context.h"

namespace tv {

// The choice of phone: a brand, then one of its models or formats (or any
// text typed in), stored when the view is left.
class OptionsView : public QObject {
  Q_OBJECT

 public:
  OptionsView(QWidget* form, ShellContext& context);

  // Steps of the opening after the view being left is hidden.
  void Open();
  // The options case of HideCurrentView: stores the model once the window is ready.
  void Hide(bool windowReady);

  void LoadPhoneModelTable();
  void FillModelCombo();

 private:
  void cmbmarcas_Click();
  void SelectBrandOfModel(const std::string& model);

  ShellContext& context_;
  PhoneModelTable PhoneModelTable_{};
  QLabel* Label4;
  QComboBox* cmbmarcas;
  QLabel* Label3;
  QComboBox* cmbformatos;
};

}  // namespace tv
