// tonoverbena-catalogo: the melody catalogue that TonoVerbena talks to.

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "handlers.h"
#include "request_log.h"
#include "seed_loader.h"
#include "store_opener.h"
#include "store_pool.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string host = "127.0.0.1";
  int port = 8906;
  std::string database;
  std::string seed;
  bool seed_given = false;
};

fs::path DefaultDatabase() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = (data_home && *data_home) ? fs::path(data_home) : fs::path(home ? home : ".") / ".local/share";
  return base / "tonoverbena-catalogo" / "catalogo.sqlite";
}

fs::path DefaultSeed() {
  const char* data = std::getenv("TONOVERBENA_DATA");
  return fs::path((data && *data) ? data : TV_INSTALLED_DATA_DIR) / "catalogo";
}

// Fills an empty catalogue from the starter melodies; a catalogue that
// already holds melodies is never touched.
bool SeedIfEmpty(tv::server::MelodyStore& store, const Options& options) {
  if (options.seed == "none" || store.Count() > 0) {
    return true;
  }
  const fs::path folder = options.seed_given ? fs::path(options.seed) : DefaultSeed();
  if (!fs::is_directory(folder)) {
    std::cerr << "No existe la carpeta del catálogo inicial: " << folder.string() << "\n";
    return !options.seed_given;
  }
  const tv::server::SeedCatalogue seed = tv::server::ReadSeedCatalogue(folder);
  for (const std::string& problem : seed.problems) {
    std::cerr << "Catálogo inicial, fichero descartado: " << problem << "\n";
  }
  const std::size_t added = store.AddAll(seed.melodies);
  std::cerr << "Catálogo inicial: " << added << " melodías cargadas de " << folder.string() << "\n";
  return true;
}

// SIGINT and SIGTERM stop the server cleanly, so the database is closed.
sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

int Serve(const Options& options) {
  tv::server::StorePool stores(tv::server::OpenerFor(options.database));
  {
    auto store = stores.Acquire();
    if (!SeedIfEmpty(*store, options)) {
      return 1;
    }
    std::cerr << "Catálogo " << tv::server::DatabaseDisplayName(options.database) << ": " << store->Count()
              << " melodías\n";
  }

  httplib::Server server;
  server.set_keep_alive_max_count(100);  // the library's 5 makes busy clients reconnect all the time
  server.set_tcp_nodelay(true);          // small replies must not wait for the peer's delayed ACK
  tv::server::InstallCatalogueRoutes(server, stores, TV_NEWEST_VERSION);
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    std::cerr << tv::server::RequestLogLine(request, response) + "\n" << std::flush;
  });

  const int port = options.port == 0 ? server.bind_to_any_port(options.host)
                                     : (server.bind_to_port(options.host, options.port) ? options.port : -1);
  if (port < 0) {
    std::cerr << "No se puede escuchar en " << options.host << ":" << options.port << "\n";
    return 1;
  }
  std::cout << "Escuchando en http://" << options.host << ":" << port << std::endl;

  const sigset_t signals = StopSignals();
  std::atomic<bool> finished = false;
  std::thread stopper([&server, &finished, signals] {
    int received = 0;
    sigwait(&signals, &received);
    // stop() does nothing before the accept loop runs, so ask until it has ended.
    while (!finished) {
      server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  const bool clean = server.listen_after_bind();
  finished = true;
  kill(getpid(), SIGTERM);  // wakes the stopper if the server ended on its own
  stopper.join();
  return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Catálogo de melodías de TonoVerbena: búsqueda, descarga y subida de melodías RTTTL."};
  Options options;
  options.database = DefaultDatabase().string();
  app.add_option("--host", options.host, "Dirección en la que escuchar")->capture_default_str();
  app.add_option("--port", options.port, "Puerto; 0 elige uno libre y lo escribe al arrancar")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--db", options.database, "Fichero de la base de datos SQLite, o dirección postgresql://… de una base de datos PostgreSQL")->capture_default_str();
  auto* seed = app.add_option("--seed", options.seed,
                              "Carpeta con el catálogo inicial, cargado solo en una base de datos vacía, o none");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return 2;
  }
  options.seed_given = seed->count() > 0;

  // Blocked before any thread starts, so that only the stopper receives them.
  const sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    return Serve(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
