// The catalogue's HTTP layer against clients that misbehave: oversized or
// compressed requests, slow and idle connections, a port already taken.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "raw_connection.h"
#include "support/running_catalogue.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tv::testing::RawConnection;
using tv::testing::RunningCatalogue;
using tv::testing::StatusOf;

// Element 1 is the seed folder alone, which a test with further options picks out by index.
const std::vector<std::string> kSeeded = {"--seed", fs::path(TV_SOURCE_DATA_DIR) / "catalogo"};
constexpr const char* kSearch = "/listatonos.php?cadenadebusqueda=himno";

// Each line in head_lines must bring its own CRLF: the one added here is the blank line that ends
// the headers. With no head_lines it closes the header block right after Host.
std::string Request(const std::string& head_lines, const std::string& body = "") {
  return "POST /azar.php HTTP/1.1\r\nHost: 127.0.0.1\r\n" + head_lines + "\r\n" + body;
}

// The index makes each header name different, as in X-Linea-0 and X-Linea-1, so the lines count as
// separate headers.
std::string Lines(int count, const std::string& value) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    lines += "X-Linea-" + std::to_string(i) + ": " + value + "\r\n";
  }
  return lines;
}

TEST(CatalogueHttp, RefusesRequestsBeyondWhatTheProtocolNeeds) {
  RunningCatalogue catalogue(kSeeded);
  // Refusals come as soon as the headers are in; a client that then went on
  // sending its body would meet a reset that can swallow the reply, so these send none.
  struct Case {
    const char* what;
    std::string request;
    int status;
    const char* reason;
  };
  // Sixty short lines exceed the limit by number, while four lines of 5000 letters exceed it by
  // size, about 20,000 bytes. 104857600 is 100 * 1024 * 1024. The last case passes the limits,
  // with 5 bytes for "hola\n", and so gets as far as the 404 for a POST to this path.
  const Case cases[] = {
      {"a declared body of 100 MB", Request("Content-Length: 104857600\r\n"), 413, "demasiado grande"},
      {"a compressed body", Request("Content-Encoding: gzip\r\nContent-Length: 25\r\n"), 415, "comprimido"},
      {"sixty header lines", Request(Lines(60, "valor")), 431, "Cabeceras demasiado grandes"},
      {"20 KB of headers", Request(Lines(4, std::string(5000, 'a'))), 431, "Cabeceras demasiado grandes"},
      {"a body within the limit", Request("Content-Encoding: identity\r\nContent-Length: 5\r\n", "hola\n"), 404,
       "No existe"},
  };
  for (const Case& c : cases) {
    // A new connection for each case keeps one refusal from affecting the next request.
    RawConnection connection(catalogue.Port());
    connection.Send(c.request);
    const std::string reply = connection.ReadReply();
    EXPECT_EQ(StatusOf(reply), c.status) << c.what << "\n" << reply.substr(0, 300);
    EXPECT_NE(reply.find(c.reason), std::string::npos) << c.what << "\n" << reply.substr(0, 300);
  }
  {
    // Past what a connection may hold the HTTP layer refuses on its own (431) and closes.
    RawConnection connection(catalogue.Port());
    // One header line with a value of 1 << 20 = 1,048,576 letters.
    connection.Send(Request(Lines(1, std::string(1 << 20, 'a'))));
    const std::string reply = connection.ReadReply();
    // An empty reply is accepted as well, because the close can reset the connection before the
    // 431 is read.
    EXPECT_TRUE(reply.empty() || StatusOf(reply) == 431) << reply.substr(0, 300);
    EXPECT_TRUE(connection.WaitClosed());
  }
  httplib::Client client("127.0.0.1", catalogue.Port());
  // After all the refusals an ordinary search must still be answered.
  auto search = client.Get(kSearch);
  ASSERT_TRUE(search);
  EXPECT_EQ(search->status, 200);
}

// Connections that send a request one header line a second and never finish it.
class SlowClients {
 public:
  // Opens every connection and sends the start of its request before the thread exists, so from
  // then on the thread alone uses connections_.
  SlowClients(int port, int count) {
    for (int i = 0; i < count; ++i) {
      connections_.push_back(std::make_unique<RawConnection>(port));
      connections_.back()->Send("GET /azar.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    trickle_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      // wait_for returns the value of done_: false after a second without a stop, which sends one
      // more line to each connection, and true once the destructor asks for the end. The wait
      // releases the mutex; the sending holds it.
      for (int line = 0; !stop_.wait_for(lock, 1s, [this] { return done_; }); ++line) {
        for (auto& connection : connections_) {
          connection->Send("X-Lento-" + std::to_string(line) + ": 1\r\n");
        }
      }
    });
  }
  // done_ is set under the mutex so the thread cannot miss it between its test and its wait. The
  // join must come before the members go, because the thread still uses the connections, and a
  // joinable std::thread that is destroyed ends the program.
  ~SlowClients() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    stop_.notify_all();
    trickle_.join();
  }

 private:
  std::vector<std::unique_ptr<RawConnection>> connections_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool done_ = false;
  std::thread trickle_;
};

TEST(CatalogueHttp, SlowClientsDoNotStarveANormalOne) {
  // A deadline long enough that only the design can keep the normal client served.
  RunningCatalogue catalogue({"--seed", kSeeded[1], "--plazo-peticion", "600", "--espera-inactiva", "600"});
  // Declared after the catalogue and so destroyed before it: the trickle stops while the server is
  // still up.
  const SlowClients slow(catalogue.Port(), 32);
  httplib::Client client("127.0.0.1", catalogue.Port());
  client.set_read_timeout(60s);  // far beyond any honest answer: only a starved server runs into it
  for (int i = 0; i < 20; ++i) {
    auto search = client.Get(kSearch);
    ASSERT_TRUE(search) << "request " << i << ": " << httplib::to_string(search.error());
    EXPECT_EQ(search->status, 200);
    EXPECT_NE(search->body.find("Himno"), std::string::npos);
  }
}

TEST(CatalogueHttp, ARequestThatTricklesInIsCutAtItsDeadline) {
  // With an idle wait of 600 seconds, a close within this test can be put down to the one-second
  // request deadline.
  RunningCatalogue catalogue({"--plazo-peticion", "1", "--espera-inactiva", "600"});
  RawConnection connection(catalogue.Port());
  connection.Send("GET /azar.php HTTP/1.1\r\n");
  bool closed = false;
  // At most 300 rounds of 100 ms, about 30 seconds. WaitClosed both looks for the close and paces
  // the loop, and a new line in each round keeps the connection from being idle.
  for (int line = 0; line < 300 && !closed; ++line) {
    connection.Send("X-Lento: " + std::to_string(line) + "\r\n");
    closed = connection.WaitClosed(100ms);
  }
  EXPECT_TRUE(closed);
}

TEST(CatalogueHttp, KeepAliveEndsWhenIdleAndAfterItsRequestCap) {
  RunningCatalogue catalogue({"--espera-inactiva", "1", "--peticiones-por-conexion", "3"});
  const std::string request = std::string("GET ") + kSearch + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

  // One request and then silence: the connection must be closed by the idle wait of one second, as
  // it is still below its cap of three requests.
  RawConnection idle(catalogue.Port());
  idle.Send(request);
  EXPECT_EQ(StatusOf(idle.ReadReply()), 200);
  EXPECT_TRUE(idle.WaitClosed());

  RawConnection busy(catalogue.Port());
  for (int i = 1; i <= 3; ++i) {
    busy.Send(request);
    const std::string reply = busy.ReadReply();
    EXPECT_EQ(StatusOf(reply), 200) << i;
    // Both sides are booleans, so the header must be present in the third reply and absent from
    // the first two.
    EXPECT_EQ(reply.find("Connection: close") != std::string::npos, i == 3) << reply;
  }
  EXPECT_TRUE(busy.WaitClosed());
}

// A listener of another program on the port, as a second server that asks the
// kernel to share it (SO_REUSEPORT) would make.
class PortHolder {
 public:
  // Port 0 lets the kernel pick a free port. The options are set before bind because they take
  // effect there.
  PortHolder(int port, bool share) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (share) {
      setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // listen runs just when bind succeeded, so bound_ is true when both did.
    bound_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && listen(fd_, 8) == 0;
    socklen_t length = sizeof(address);
    // Replaces the requested port with the one really bound, in network byte order; this is how a
    // request for port 0 learns its number.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~PortHolder() { close(fd_); }
  bool Bound() const { return bound_; }
  int Port() const { return port_; }

 private:
  int fd_;
  bool bound_ = false;
  int port_ = 0;
};

TEST(CatalogueHttp, RefusesToStartOnAPortThatIsTaken) {
  const fs::path folder = tv::testing::MakeTempFolder("tv-puerto");
  for (const bool shared : {false, true}) {
    // The holder lives until the end of the loop body, so the port stays taken while the server
    // tries to start.
    PortHolder holder(0, shared);
    ASSERT_TRUE(holder.Bound());
    const auto run = tv::testing::RunProgram(
        TV_BINARY_DIR "/server/tonoverbena-catalogo",
        {"--port", std::to_string(holder.Port()), "--db", (folder / "catalogo.sqlite").string(), "--seed", "none"});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.err.find("No se puede escuchar en 127.0.0.1:" + std::to_string(holder.Port()) +
                           ": la dirección ya está en uso"),
              std::string::npos)
        << run.err;
    // The server must not announce that it is listening when it failed to bind.
    EXPECT_EQ(run.out.find("Escuchando"), std::string::npos);
  }
  fs::remove_all(folder);
}

// make run must not start the desktop program against another program's
// catalogue. The port is the one the program uses; whoever holds it, it is taken.
TEST(CatalogueHttp, MakeRunReportsATakenPortAndStartsNoProgram) {
  const fs::path folder = tv::testing::MakeTempFolder("tv-make-run");
  const fs::path build = folder / "build";
  fs::create_directories(build / "server");
  fs::create_directories(build / "src/shell");
  // The build folder holds the real server, through a link, and a small script in place of the
  // desktop program. The script creates a marker file, so the marker's absence at the end proves
  // that it was not run.
  fs::create_symlink(TV_BINARY_DIR "/server/tonoverbena-catalogo", build / "server/tonoverbena-catalogo");
  const fs::path started = folder / "programa-arrancado";
  // The unnamed stream is closed at the end of this statement, so the script is complete before it
  // is made executable.
  std::ofstream(build / "src/shell/tonoverbena") << "#!/bin/sh\ntouch '" << started.string() << "'\n";
  fs::permissions(build / "src/shell/tonoverbena", fs::perms::owner_all);

  PortHolder holder(8906, false);
  // After -c and its command, sh takes the next arguments as $0 and $1. The two paths thus reach
  // the script without being quoted into the command text.
  const auto run = tv::testing::RunProgram(
      "/bin/sh", {"-c", "cd \"$0\" && exec bash scripts/run.sh \"$1\"", TV_SOURCE_DIR, build.string()},
      tv::testing::IsolatedHomeEnvironment(folder.string()));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("No se ha podido arrancar el catálogo local en 127.0.0.1:8906"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("la dirección ya está en uso"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(started));
  fs::remove_all(folder);
}

}  // namespace
