// catalogue_slow_clients PORT COUNT
// Holds COUNT connections to 127.0.0.1:PORT that each send a request one
// header line a second and never finish it; a connection the server cuts is
// opened again, so the pressure stays. Runs until SIGTERM or SIGINT, then
// prints how many connections the server cut.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t stopping = 0;

int Open(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const std::string start = "GET /azar.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      send(fd, start.data(), start.size(), MSG_NOSIGNAL) < 0) {
    if (fd >= 0) {
      close(fd);
    }
    return -1;
  }
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: catalogue_slow_clients PUERTO CANTIDAD\n";
    return 2;
  }
  const int port = std::stoi(argv[1]);
  std::signal(SIGTERM, [](int) { stopping = 1; });
  std::signal(SIGINT, [](int) { stopping = 1; });
  std::vector<int> connections(static_cast<std::size_t>(std::stoi(argv[2])), -1);
  long cut = 0;
  for (long line = 0; !stopping; ++line) {
    const std::string header = "X-Lento-" + std::to_string(line) + ": 1\r\n";
    for (int& fd : connections) {
      if (fd >= 0 && send(fd, header.data(), header.size(), MSG_NOSIGNAL) < 0) {
        close(fd);
        fd = -1;
        ++cut;
      }
      if (fd < 0) {
        fd = Open(port);
      }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  std::cout << connections.size() << " conexiones lentas; el servidor cortó " << cut << "\n";
  return 0;
}
