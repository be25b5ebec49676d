#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "formats/phone_models.h"
#include "shell/options_settings.h"
#include "shell/shell_context.h"

namespace tv {

// The choice of phone: a brand, then one of its models or formats (or any
// text typed in), stored when the view is left. Below it the catalogue's
// address, the printer or PDF file, the SoundFont and the sound, each stored as soon as
// it is typed or chosen, or refused with the old value kept.
class OptionsView : public QObject {
  Q_OBJECT

 public:
  // Adds its page to the main window's content panel.
  OptionsView(QWidget* panel, ShellContext& context);

  // Steps of the opening after the view being left is hidden.
  void Open();
  // The options case of HideCurrentView: stores the model once the window is ready.
  void Hide(bool windowReady);

  void LoadPhoneModelTable();
  void FillModelCombo();

 private:
  // One of the settings below the model: its field, its setting's name and
  // what the field accepts.
  struct SettingField {
    QLineEdit* field;
    const char* setting;
    SettingChoice (*choose)(const QString& typed);
    QString (*shown)(const std::string& stored);
  };

  void Arrange();
  void cmbmarcas_Click();
  void SelectBrandOfModel(const std::string& model);
  void ShowStoredSettings();
  // Stores what the field holds, or says why not and shows the stored value again.
  void StoreSetting(const SettingField& entry);
  void StoreAllSettings();
  void cmdimpresora_Click();
  void cmdsoundfont_Click();
  void cmbsonido_Click();

  ShellContext& context_;
  PhoneModelTable PhoneModelTable_{};
  QWidget* page_;
  QLabel* Label4;
  QComboBox* cmbmarcas;
  QLabel* Label3;
  QComboBox* cmbformatos;
  QLabel* lblajustes;
  QLineEdit* txtcatalogo;
  QLineEdit* txtimpresora;
  QPushButton* cmdimpresora;
  QLineEdit* txtsoundfont;
  QPushButton* cmdsoundfont;
  QComboBox* cmbsonido;
  std::vector<SettingField> settingFields_;
  bool storing_ = false;
};

}  // namespace tv
