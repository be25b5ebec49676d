#include "platform/fluid_synth_player.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <fstream>
#include <thread>

namespace tv {
namespace {

// The sound servers first, so that a desktop's own mixer carries the sound;
// plain ALSA where there is none.
const char* const kAudioDrivers[] = {"pipewire", "pulseaudio", "alsa"};

const char* const kNoAudioDeviceMessage =
    "No se ha encontrado ningún dispositivo de sonido: no se puede escuchar la melodía.\r\n"
    "Comprueba que el equipo tiene una salida de audio disponible, o graba la melodía en un "
    "fichero WAV.";

constexpr std::chrono::milliseconds kPollInterval{10};

// ALSA prints its own complaints about a missing sound card on standard
// error; the user gets one clear message from us instead.
void QuietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}

fluid_audio_driver_t* OpenAudioDriver(fluid_settings_t* settings, fluid_synth_t* synth) {
  snd_lib_error_set_handler(QuietAlsa);
  for (const char* driver : kAudioDrivers) {
    if (fluid_settings_setstr(settings, "audio.driver", driver) != FLUID_OK) continue;
    if (fluid_audio_driver_t* opened = new_fluid_audio_driver(settings, synth)) return opened;
  }
  return nullptr;
}

// The division of a Standard MIDI File in ticks per quarter note; 0 for one
// counted in frames of SMPTE time, or a header that cannot be read.
int TicksPerQuarter(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[14] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header) || (header[12] & 0x80) != 0) return 0;
  return header[12] << 8 | header[13];
}

}  // namespace

std::string FluidSynthPlayer::Open(const std::string& path, const std::string& alias) {
  if (player_ != nullptr) return kAnotherMelodyOpenMessage;
  std::string failure = CheckPlayable(engine_, path);
  if (!failure.empty()) return failure;
  // The system clock drives the player, so a stalled sound server cannot
  // keep the melody from ending.
  fluid_settings_setstr(engine_.Settings(), "player.timing-source", "system");
  fluid_player_t* player = NewMelodyPlayer(engine_);
  if (player == nullptr || fluid_player_add(player, path.c_str()) != FLUID_OK) {
    if (player != nullptr) delete_fluid_player(player);
    return "No se ha podido abrir la melodía para escucharla:\r\n" + path;
  }
  driver_ = OpenAudioDriver(engine_.Settings(), engine_.Synth());
  if (driver_ == nullptr) {
    delete_fluid_player(player);
    return kNoAudioDeviceMessage;
  }
  player_ = player;
  alias_ = alias;
  ticksPerQuarter_ = TicksPerQuarter(path);
  return "";
}

std::string FluidSynthPlayer::Play(const std::string& alias) {
  if (!IsOpen(alias)) return kNoMelodyOpenMessage;
  return fluid_player_play(player_) == FLUID_OK ? "" : kNoAudioDeviceMessage;
}

void FluidSynthPlayer::WaitUntilEnded(const std::string& alias) {
  if (!IsOpen(alias)) return;
  while (!MelodyOver(player_)) {
    std::this_thread::sleep_for(kPollInterval);
  }
  auto releaseEnd = std::chrono::steady_clock::now() + kLongestRelease;
  while (engine_.Sounding() && std::chrono::steady_clock::now() < releaseEnd) {
    std::this_thread::sleep_for(kPollInterval);
  }
}

PlaybackProgress FluidSynthPlayer::Progress(const std::string& alias) {
  if (!IsOpen(alias) || ticksPerQuarter_ == 0) return {};
  const long long microsecondsPerQuarter = fluid_player_get_midi_tempo(player_);
  auto time = [&](int ticks) {
    return std::chrono::milliseconds(ticks * microsecondsPerQuarter / ticksPerQuarter_ / 1000);
  };
  return {time(fluid_player_get_current_tick(player_)), time(fluid_player_get_total_ticks(player_)),
          MelodyOver(player_)};
}

void FluidSynthPlayer::Close(const std::string& alias) {
  if (!IsOpen(alias)) return;
  fluid_player_stop(player_);
  delete_fluid_audio_driver(driver_);
  delete_fluid_player(player_);
  fluid_synth_system_reset(engine_.Synth());
  driver_ = nullptr;
  player_ = nullptr;
  alias_.clear();
}

}  // namespace tv
