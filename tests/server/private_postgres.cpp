/*
 * Sets up and tears down a throwaway PostgreSQL cluster by running its command line programs, and
 * talks to it through libpq. The constructor goes through initdb, the configuration and pg_ctl in
 * that order, and stops at the first failure with the reason in problem_ instead of throwing.
 * Databases are then created on demand, and callers receive their addresses as connection strings.
 */
#include "private_postgres.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/run_program.h"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUser = "tonoverbena";
constexpr const char* kPort = "5432";  // a name for the socket only: no TCP port is opened

std::string Binary(const char* name) { return std::string(TV_POSTGRES_BIN_DIR) + "/" + name; }

}  // namespace

PrivatePostgres::PrivatePostgres() : folder_(MakeTempFolder("tv-postgres")) {
  if (!fs::exists(Binary("initdb"))) {
    problem_ = "PostgreSQL no está instalado (" + Binary("initdb") + ")";
    return;
  }
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    // The folder belongs to root at this point, and initdb, run as nobody, has to create the data
    // folder inside it.
    if (nobody == nullptr || chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
      problem_ = "no se puede ceder la carpeta " + folder_ + " al usuario nobody";
      return;
    }
  }
  const std::string data = folder_ + "/data";
  // The C locale makes the cluster sort by bytes, whatever the machine's own locale is.
  if (!Run(Binary("initdb"), {"-D", data, "-U", kUser, "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync"})) {
    return;
  }
  // PostgreSQL takes the last value of a repeated setting, so appending overrides what initdb
  // wrote. The unnamed stream closes at the end of the statement, before the server reads the
  // file. Durability is off because the data never outlives the test.
  std::ofstream(data + "/postgresql.conf", std::ios::app)
      << "listen_addresses = ''\nunix_socket_directories = '" << folder_ << "'\nport = " << kPort
      << "\nfsync = off\nsynchronous_commit = off\nmax_connections = 300\n";
  // With -w, pg_ctl returns only once the server is ready or has failed, so connections can follow
  // at once.
  started_ = Run(Binary("pg_ctl"), {"-D", data, "-l", folder_ + "/postgres.log", "-w", "start"});
}

PrivatePostgres::~PrivatePostgres() {
  if (started_) {
    Run(Binary("pg_ctl"), {"-D", folder_ + "/data", "-m", "fast", "-w", "stop"});
  }
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder_, ignored);
}

bool PrivatePostgres::Run(const std::string& program, const std::vector<std::string>& arguments) {
  ProgramRun run;
  if (geteuid() == 0) {
    // The "--" ends runuser's own options, so that "-D" and the rest reach the program.
    std::vector<std::string> as_nobody = {"-u", "nobody", "--", program};
    as_nobody.insert(as_nobody.end(), arguments.begin(), arguments.end());
    run = RunProgram("/usr/sbin/runuser", as_nobody);
  } else {
    run = RunProgram(program, arguments);
  }
  if (run.exitCode != 0) {
    problem_ = program + " falló: " + run.out + run.err;
  }
  return run.exitCode == 0;
}

std::string PrivatePostgres::NewDatabase() {
  const std::string name = "catalogo_" + std::to_string(++databases_);
  // The statement runs on the standing "postgres" database, since the new one cannot be connected
  // to yet.
  Execute(Address("postgres"), "CREATE DATABASE " + name);
  return Address(name);
}

void PrivatePostgres::Execute(const std::string& database, const std::string& sql) {
  PGconn* connection = PQconnectdb(database.c_str());
  PGresult* result = PQexec(connection, sql.c_str());
  const ExecStatusType status = PQresultStatus(result);
  // The message belongs to the connection, so it is copied before PQfinish frees it. A failed
  // connection needs no check of its own: PQexec then gives null, whose status is a fatal error,
  // and the throw below reports it.
  const std::string error = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw std::runtime_error(sql + " failed: " + error);
  }
}

std::string PrivatePostgres::Address(const std::string& database) const {
  // libpq reads a host that begins with a slash as the folder of a unix socket; the port only
  // selects the socket's name there.
  return "postgresql:///" + database + "?host=" + folder_ + "&port=" + kPort + "&user=" + kUser;
}

}  // namespace tv::testing
