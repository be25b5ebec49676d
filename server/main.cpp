// tonoverbena-catalogo: the melody catalogue that TonoVerbena talks to.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <variant>

#include "handlers.h"
#include "http_server.h"
#include "listening_socket.h"
#include "reply_cache.h"
#include "seed_loader.h"
#include "sqlite_catalogue_feed.h"
#include "store_opener.h"
#include "store_pool.h"

namespace {

namespace fs = std::filesystem;

// Searches and melodies already answered, kept while the catalogue stays as it is.
constexpr std::size_t kReplyCacheBytes = 64u << 20;

struct Options {
  std::string host = "127.0.0.1";
  int port = 8906;
  std::string database;
  std::string seed;
  // Whether --seed was on the command line, which decides if a missing folder is fatal.
  bool seed_given = false;
  tv::server::HttpServerSettings http;
  int foreign_change_ms = 2;  // how late a change by another process may be seen
};

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/u and no XDG_DATA_HOME the result is
// /home/u/.local/share/tonoverbena-catalogo/catalogo.sqlite; without HOME the path is relative to
// the working directory.
fs::path DefaultDatabase() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = (data_home && *data_home) ? fs::path(data_home) : fs::path(home ? home : ".") / ".local/share";
  return base / "tonoverbena-catalogo" / "catalogo.sqlite";
}

// TONOVERBENA_DATA, when not empty, replaces the data directory fixed at build time; the catalogo
// subfolder is added in both cases.
fs::path DefaultSeed() {
  const char* data = std::getenv("TONOVERBENA_DATA");
  return fs::path((data && *data) ? data : TV_INSTALLED_DATA_DIR) / "catalogo";
}

// Fills an empty catalogue from the starter melodies; a catalogue that
// already holds melodies is never touched.
bool SeedIfEmpty(tv::server::MelodyStore& store, const Options& options) {
  // The word none is compared before anything else, so a folder of that name has to be written
  // another way, such as ./none.
  if (options.seed == "none" || store.Count() > 0) {
    return true;
  }
  const fs::path folder = options.seed_given ? fs::path(options.seed) : DefaultSeed();
  if (!fs::is_directory(folder)) {
    std::cerr << "No existe la carpeta del catálogo inicial: " << folder.string() << "\n";
    // A missing folder stops the start only if the user named it; without --seed the server goes
    // on with an empty catalogue.
    return !options.seed_given;
  }
  const tv::server::SeedCatalogue seed = tv::server::ReadSeedCatalogue(folder);
  // A rejected file is reported and the remaining melodies are still loaded.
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

// Declaration order matters here: the server comes last, so it is destroyed first and no request
// can reach routes, copy, replies or stores after they are gone. Returns the exit status: 1 when
// the port or the seed folder is refused, 0 after a stop signal.
int Serve(const Options& options) {
  // Bound first: a port that someone else holds must not cost a seeding.
  auto listening = tv::server::Listen(options.host, options.port);
  if (const auto* refusal = std::get_if<std::string>(&listening)) {
    std::cerr << *refusal << "\n";
    return 1;
  }
  auto& socket = std::get<tv::server::ListeningSocket>(listening);
  // Read now because the socket is moved into the server below.
  const int port = socket.Port();

  tv::server::StorePool stores(tv::server::OpenerFor(options.database));
  {
    // The block ends this use of the store before the routes start drawing on the same pool.
    auto store = stores.Acquire();
    if (!SeedIfEmpty(*store, options)) {
      return 1;
    }
    std::cerr << "Catálogo " << tv::server::DatabaseDisplayName(options.database) << ": " << store->Count()
              << " melodías\n";
  }

  // SQLite's catalogue is this machine's: a copy in memory and the replies
  // already given answer most requests. PostgreSQL's is shared by servers
  // that keep nothing of their own.
  std::unique_ptr<tv::server::CatalogueCopy> copy;
  std::unique_ptr<tv::server::ReplyCache> replies;
  std::unique_ptr<tv::server::CatalogueRoutes> routes;
  if (tv::server::IsPostgresAddress(options.database)) {
    routes = std::make_unique<tv::server::CatalogueRoutes>(stores, TV_NEWEST_VERSION);
  } else {
    // Built after the seeding, so the starter melodies are already in the database that the feed
    // is given.
    copy = std::make_unique<tv::server::CatalogueCopy>(
        std::make_unique<tv::server::SqliteCatalogueFeed>(options.database),
        std::chrono::milliseconds(options.foreign_change_ms));
    replies = std::make_unique<tv::server::ReplyCache>(kReplyCacheBytes);
    routes = std::make_unique<tv::server::CatalogueRoutes>(stores, *copy, *replies, TV_NEWEST_VERSION);
  }
  // The lambda holds a reference to the local routes pointer, which outlives the server. It runs
  // on the server's threads, not on this one.
  tv::server::HttpServer server(std::move(socket), options.http,
                                [&routes](const tv::server::HttpRequest& request) { return routes->Answer(request); });
  // Shows the port really bound, so --port 0 prints the chosen one. std::endl flushes it at once,
  // even into a pipe, for a program waiting to read it.
  std::cout << "Escuchando en http://" << options.host << ":" << port << std::endl;

  const sigset_t signals = StopSignals();
  int received = 0;
  // This thread sleeps here while the server's own threads answer. Either signal ends the wait,
  // and returning runs the destructors in reverse order.
  sigwait(&signals, &received);
  return 0;
}

}  // namespace

// Exit status: 2 for a bad command line, 1 when starting fails or an exception escapes Serve, 0
// after a normal stop.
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
  // The option is read as a whole number of seconds and turned back into a duration after parsing,
  // so the range check and the default shown in the help, 5, are plain integers.
  int idle_seconds = static_cast<int>(options.http.idle_timeout.count());
  app.add_option("--espera-inactiva", idle_seconds,
                 "Segundos que una conexión puede estar sin enviar nada antes de cerrarla")
      ->check(CLI::Range(1, 3600))
      ->capture_default_str();
  // The setting is in milliseconds: 10000 becomes a default of 10 seconds.
  int request_seconds = static_cast<int>(options.http.request_time.count() / 1000);
  app.add_option("--plazo-peticion", request_seconds,
                 "Segundos que tiene una conexión para enviar su petición entera")
      ->check(CLI::Range(1, 3600))
      ->capture_default_str();
  app.add_option("--cambios-ajenos", options.foreign_change_ms,
                 "Milisegundos que pueden pasar hasta ver lo que otro proceso cambie en la misma base de datos")
      ->check(CLI::Range(1, 3600000))
      ->capture_default_str();
  app.add_option("--peticiones-por-conexion", options.http.requests_per_connection,
                 "Peticiones que atiende una conexión antes de cerrarla")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise asking for help
    // would end with status 2.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return 2;
  }
  // Known only once parsing is over; the text alone cannot tell an option left out from one given
  // as empty.
  options.seed_given = seed->count() > 0;
  options.http.idle_timeout = std::chrono::seconds(idle_seconds);
  options.http.request_time = std::chrono::seconds(request_seconds);

  // Blocked before any thread starts, so that they reach only sigwait in Serve.
  const sigset_t signals = StopSignals();
  // New threads inherit this mask. sigwait needs the signals blocked in its own thread as well,
  // and both places take the same set from StopSignals.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    return Serve(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
