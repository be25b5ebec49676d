/*
 * Gathers the state of one run into the request and services that the conversion functions take.
 * Both ways of converting work on the same record_ and read the chosen model at the moment of the
 * call, so a change of model applies from the next conversion on.
 */
#include "app/application.h"

#include "app/model_setting.h"

namespace tv {

Application::Application(std::string programFolder, std::string tempFolder, Dialogs& dialogs,
                         SettingsStore& settings)
    : programFolder_(std::move(programFolder)),
      tempFolder_(std::move(tempFolder)),
      dialogs_(dialogs),
      settings_(settings),
      selectedModel_(GetRegString(settings, kModelSetting)) {
  ResetRecord();
}

bool Application::StoreSelectedModel(const std::string& model) {
  selectedModel_ = model;
  // The model is already in use by now, so when the settings cannot keep it the result is false
  // but this run still works with the new one.
  return SetRegString(settings_, kModelSetting, model);
}

clsOpenSave& Application::OpenSave() {
  // Needs fileDialog_ to be set, which Services checks before handing this method out. A dialog
  // set after the first save does not rebuild the object.
  if (!openSave_) openSave_ = std::make_unique<clsOpenSave>(*fileDialog_);
  return *openSave_;
}

ConversionServices Application::Services() {
  ConversionServices services{dialogs_};
  // The lambda holds this, so the services must not outlive the Application.
  if (fileDialog_ != nullptr) services.saveDialog = [this]() -> clsOpenSave& { return OpenSave(); };
  return services;
}

ConversionRequest Application::Request(const std::string& entryText, long number,
                                       std::optional<int> baseOctaveOverride) const {
  return ConversionRequest{entryText, number, selectedModel_, programFolder_, baseOctaveOverride};
}

ConversionOutcome Application::ConvertEntry(const std::string& entryText, long number,
                                            ConversionView& view,
                                            std::optional<int> baseOctaveOverride) {
  ConversionServices services = Services();
  return ConvertSelectedMelody(record_, Request(entryText, number, baseOctaveOverride), services,
                               view);
}

ConversionOutcome Application::ConvertText(const std::string& entryText,
                                           const std::string& melodyText, ConversionView& view,
                                           std::optional<int> baseOctaveOverride) {
  ConversionServices services = Services();
  return ConvertMelodyText(record_, melodyText, Request(entryText, 0, baseOctaveOverride), services,
                           view);
}

}  // namespace tv
