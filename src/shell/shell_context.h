#pragma once

#include <functional>
#include <string>

#include "app/application.h"
#include "audio/sound.h"
#include "catalogue/catalogue_connection.h"
#include "midi/player.h"

namespace tv {

class BackgroundHttpClient;

// How long the splash stays before the main window opens.
inline constexpr int kSplashMilliseconds = 6000;

// What the windows work on: the engine's application object and the services
// the program (or a test) built for this run.
struct ShellContext {
  Application& app;
  CatalogueConnection catalogue;
  // Plays the melodies the views hand to playback.
  Player& player;
  // Read from ver.dat by the splash; sent with the start page's address.
  std::string programVersion;
  // The transfer under `catalogue`: whether a request runs, and its cancellation.
  BackgroundHttpClient& requests;
  // Plays with the sound chosen in the options from now on; unset when the
  // run plays through no synthesizer.
  std::function<void(Sound)> useSound = {};
  // How long the splash stays (tests and benchmarks shorten it).
  int splashMilliseconds = kSplashMilliseconds;
};

}  // namespace tv
