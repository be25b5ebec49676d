/*
 * Owns the one FluidSynth synthesizer that playback and rendering share, and makes the MIDI
 * players that feed it. Prepare finds a SoundFont, builds the settings and synthesizer and applies
 * the chosen sound; it must succeed before NewMelodyPlayer is called. Events from those players
 * pass through PlayEvent, which asks the engine for its current sound, so the engine must outlive
 * them. MelodyOver and Sounding together tell when the notes have ended and when their releases
 * have died away.
 */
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
    // A null function discards the messages of that level.
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

// General MIDI's "Lead 1 (square)", counted from 0.
constexpr int kSquareLeadProgram = 80;
// The MIDI status byte for a program change, without its channel bits.
constexpr int kProgramChange = 0xC0;

// Every event the MIDI player sends; the buzzer plays whatever instrument the file names.
int PlayEvent(void* data, fluid_midi_event_t* event) {
  auto* engine = static_cast<FluidSynthEngine*>(data);
  if (engine->sound() == Sound::PhoneBuzzer && fluid_midi_event_get_type(event) == kProgramChange) {
    // Only the program number is replaced; the event keeps its channel.
    return fluid_synth_program_change(engine->Synth(), fluid_midi_event_get_channel(event),
                                      kSquareLeadProgram);
  }
  return fluid_synth_handle_midi_event(engine->Synth(), event);
}

}  // namespace

std::string FindSoundFont(const std::string& setting) {
  // An unreadable setting is not reported: the search goes on with the known places.
  if (Readable(setting)) return setting;
  for (const char* path : kDebianSoundFonts) {
    if (Readable(path)) return path;
  }
  return "";
}

bool IsSoundFontFile(const std::string& path) {
  return Readable(path) && fluid_is_soundfont(path.c_str()) != 0;
}

FluidSynthEngine::FluidSynthEngine(std::string soundFontSetting, Sound sound)
    : soundFontSetting_(std::move(soundFontSetting)), sound_(sound) {}

FluidSynthEngine::~FluidSynthEngine() {
  // The synthesizer uses the settings, so it goes first.
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

std::string FluidSynthEngine::Prepare() {
  // Later calls return at once. After a failure synth_ is null, so the next call tries everything
  // again.
  if (synth_ != nullptr) return "";
  std::string soundFont = FindSoundFont(soundFontSetting_);
  if (soundFont.empty()) {
    return "No se ha encontrado ningún banco de sonidos General MIDI para escuchar la melodía.\r\n"
           "Instala el paquete fluid-soundfont-gm o indica un fichero .sf2 en el ajuste \"soundfont\".";
  }
  SilenceLibraryLog();
  settings_ = new_fluid_settings();
  // Lets the system page out sample data instead of pinning it in memory. These settings come
  // before new_fluid_synth, which reads them as it builds the synthesizer.
  fluid_settings_setint(settings_, "synth.lock-memory", 0);
  fluid_settings_setnum(settings_, "synth.gain", 0.6);
  // Only the instruments a melody uses are read from the SoundFont.
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  synth_ = new_fluid_synth(settings_);
  // The final 1 makes the channels take their presets from the newly loaded font.
  if (synth_ == nullptr || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    // Nulled so that the destructor does not free them twice and a later Prepare starts afresh.
    synth_ = nullptr;
    settings_ = nullptr;
    return "No se ha podido cargar el banco de sonidos:\r\n" + soundFont;
  }
  ApplySound();
  return "";
}

void FluidSynthEngine::SetSound(Sound sound) {
  sound_ = sound;
  // Before Prepare the choice is only stored; Prepare applies it.
  if (synth_ != nullptr) ApplySound();
}

// A phone buzzer has no room around it: no reverb, no chorus.
void FluidSynthEngine::ApplySound() {
  int effects = sound_ == Sound::PhoneBuzzer ? 0 : 1;
  // The -1 addresses all effect groups.
  fluid_synth_reverb_on(synth_, -1, effects);
  fluid_synth_chorus_on(synth_, -1, effects);
}

fluid_player_t* NewMelodyPlayer(FluidSynthEngine& engine) {
  fluid_player_t* player = new_fluid_player(engine.Synth());
  // Replaces the player's default handler, which is why PlayEvent must pass the other events on to
  // the synthesizer itself. The caller owns the returned player.
  if (player != nullptr) fluid_player_set_playback_callback(player, PlayEvent, &engine);
  return player;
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
  // Both are 0 until the file is loaded.
  int current = fluid_player_get_current_tick(player);
  // With 960 ticks in all, tick 480 is not over and tick 960 is; the test for more than 0 keeps an
  // unloaded file, at 0 of 0, from counting as finished.
  return current > 0 && current >= fluid_player_get_total_ticks(player);
}

bool FluidSynthEngine::Sounding() const {
  return synth_ != nullptr && fluid_synth_get_active_voice_count(synth_) > 0;
}

}  // namespace tv
