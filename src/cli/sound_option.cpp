#include "cli/sound_option.h"

namespace tv {

void AddSoundOption(CLI::App& command, std::optional<std::string>& sound) {
  command
      .add_option("--sound", sound,
                  "Sonido: instrumento (el de la melodía, General MIDI) o movil (zumbador de "
                  "móvil antiguo); por omisión, el guardado")
      ->check([](const std::string& name) {
        return SoundNamed(name) ? "" : "sonido desconocido: usa instrumento o movil";
      });
}

Sound ChosenSound(const std::optional<std::string>& option, const SettingsStore& settings) {
  return option ? *SoundNamed(*option) : StoredSound(settings);
}

}  // namespace tv
