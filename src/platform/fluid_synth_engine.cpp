#include "platform/fluid_synth_engine.h"

#include <fluidsynth.h>
#include <unistd.h>

#include <initializer_list>

namespace tv {

const char* const kAnotherMelodyOpenMessage = "Ya se está reproduciendo otra melodía.";
const char* const kNoMelodyOpenMessage = "No hay ninguna melodía abierta para reproducir.";

namespace {

const char* const kDebianSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/soundfonts/default.sf2",
};

bool Readable(const std::string& path) { return !path.empty() && access(path.c_str(), R_OK) == 0; }

// The library reports through its own log; the user hears from us instead.
void SilenceLibraryLog() {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

}  // namespace

std::string FindSoundFont(const std::string& setting) {
  if (Readable(setting)) return setting;
  for (const char* path : kDebianSoundFonts) {
    if (Readable(path)) return path;
  }
  return "";
}

bool IsSoundFontFile(const std::string& path) {
  return Readable(path) && fluid_is_soundfont(path.c_str()) != 0;
}

FluidSynthEngine::FluidSynthEngine(std::string soundFontSetting)
    : soundFontSetting_(std::move(soundFontSetting)) {}

FluidSynthEngine::~FluidSynthEngine() {
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

std::string FluidSynthEngine::Prepare() {
  if (synth_ != nullptr) return "";
  std::string soundFont = FindSoundFont(soundFontSetting_);
  if (soundFont.empty()) {
    return "No se ha encontrado ningún banco de sonidos General MIDI para escuchar la melodía.\r\n"
           "Instala el paquete fluid-soundfont-gm o indica un fichero .sf2 en el ajuste \"soundfont\".";
  }
  SilenceLibraryLog();
  settings_ = new_fluid_settings();
  fluid_settings_setint(settings_, "synth.lock-memory", 0);
  fluid_settings_setnum(settings_, "synth.gain", 0.6);
  synth_ = new_fluid_synth(settings_);
  if (synth_ == nullptr || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
    return "No se ha podido cargar el banco de sonidos:\r\n" + soundFont;
  }
  return "";
}

std::string CheckPlayable(FluidSynthEngine& engine, const std::string& path) {
  std::string failure = engine.Prepare();
  if (!failure.empty()) return failure;
  if (fluid_is_midifile(path.c_str()) == 0) {
    return "No se ha podido abrir la melodía para escucharla:\r\n" + path;
  }
  return "";
}

bool MelodyOver(fluid_player_t* player) {
  if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) return true;
  int total = fluid_player_get_total_ticks(player);  // 0 until the file is loaded
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

bool FluidSynthEngine::Sounding() const {
  return synth_ != nullptr && fluid_synth_get_active_voice_count(synth_) > 0;
}

}  // namespace tv
