// The desktop program's figures: start-up time to the main window (with the
// splash's 6000 ms taken out), entering the repertoire view with 1,000
// melodies, and the memory of the running program with the start page loaded.
//   shell_bench      (under a display: xvfb-run shell_bench)
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include "catalogue/catalogue_settings.h"
#include "platform/settings_file.h"
#include "shell/desktop_program.h"
#include "shell/main_window.h"
#include "shell/web_engine_setup.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Seconds since boot when this process started, and now, on the same clock.
double ProcessStartSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name in field 2 stands in parentheses and may itself hold spaces or parentheses,
  // so the split starts after the last one. Adding 2 skips the parenthesis and the space, which
  // makes field 3 the first one read.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks
  // Ticks divided by ticks per second: 250,000 ticks at 100 a second are 2,500 seconds after boot.
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CLOCK_BOOTTIME also counts time spent suspended, as the start time in /proc does. With a clock
// that leaves it out, the subtraction in main would be wrong after a suspend.
double BootSecondsNow() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The port in the zeroed address is 0, which asks the kernel to choose a free one. getsockname
// then reads which it was, and the socket is closed so that the catalogue can bind that number.
int FreePort() {
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  close(socket);
  return ntohs(address.sin_port);
}

// Reads the number after the first line that starts with key: stol skips the blanks and stops at
// the unit, so "VmRSS:  51200 kB" gives 51200. A process that has ended or a missing key gives 0
// and adds nothing to a sum.
long StatusKb(int pid, const std::string& key, const char* file) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return 0;
}

int ParentOf(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process may end between the listing of /proc and this read. The -1 matches no member of
  // the family, so such a process is left out.
  if (text.empty()) return -1;
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string state;
  int parent = -1;
  fields >> state >> parent;
  return parent;
}

// This process and every process under it, but not the catalogue's.
std::vector<int> ProgramProcesses(int excluded) {
  // Starts from this process and repeats the scan until a pass adds nobody, because a child can be
  // listed before its parent has joined the family.
  std::set<int> family = {getpid()};
  bool grew = true;
  while (grew) {
    grew = false;
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      // /proc also holds entries that are not processes, on which stoi would throw.
      if (!std::all_of(name.begin(), name.end(), ::isdigit)) continue;
      const int pid = std::stoi(name);
      // As the excluded process never joins, its own children are not reached through it either.
      if (pid != excluded && !family.count(pid) && family.count(ParentOf(pid))) {
        family.insert(pid);
        grew = true;
      }
    }
  }
  return {family.begin(), family.end()};
}

// Runs events until the signal arrives or the time is up, without telling the caller which. A
// signal sent before this call is missed.
void WaitFor(QObject* sender, const char* signal, int milliseconds) {
  QEventLoop loop;
  QObject::connect(sender, signal, &loop, SLOT(quit()));
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Events go on being handled during the wait, which a plain sleep would prevent.
void Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// On the window's own thread this is a direct call, so directly connected handlers have finished
// when it returns. The timing of the repertoire click depends on that.
void ClickArea(tv::MainWindow& window, const char* name) {
  QMetaObject::invokeMethod(window.findChild<QObject*>(QString::fromLatin1(name)), "clicked");
}

void WriteMelodies(const std::string& folder, int count) {
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    // The extension runs from 100 to 999 and starts again: file 899 gets 999 and file 900 gets
    // 100. The number in the name keeps the files distinct.
    std::ofstream(folder + "/melodia" + std::to_string(i) + "." + std::to_string(100 + i % 900))
        << "Melodia " << i << ":d=4,o=5,b=125:8c6,8d6,8e6,8fnez6vrn6,8g6,4a6\r\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const double started = ProcessStartSeconds();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QTemporaryDir home;
  const std::string programFolder = home.filePath(QStringLiteral("programa")).toStdString();
  const std::string configHome = home.filePath(QStringLiteral("config")).toStdString();
  setenv("TONOVERBENA_HOME", programFolder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
  const int port = FreePort();
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  tv::SettingsFile(tv::DefaultSettingsPath()).Set(tv::kCatalogueSetting, base);

  tv::PrepareWebEngine();
  QApplication application(argc, argv);
  tv::DesktopProgram program({.splashMilliseconds = 0});
  tv::MainWindow* window = nullptr;
  double shown = 0;
  struct FirstPaint : QObject {
    std::function<void()> seen;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && seen) std::exchange(seen, nullptr)();
      return false;
    }
  } firstPaint;
  firstPaint.seen = [&] {
    shown = BootSecondsNow();
  };
  program.Start([&](tv::MainWindow& opened) {
    window = &opened;
    opened.installEventFilter(&firstPaint);
  });
  // The splash may already have ticked: showing a window can run events.
  while (shown == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  std::printf("Arranque hasta la ventana principal (sin los 6000 ms del inicio): %.0f ms\n",
              (shown - started) * 1000);

  QProcess catalogue;
  catalogue.start(QStringLiteral(TV_CATALOGUE_SERVER),
                  {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                   QString::number(port), QStringLiteral("--db"),
                   home.filePath(QStringLiteral("catalogo.sqlite")), QStringLiteral("--seed"),
                   QStringLiteral(TV_SOURCE_DATA_DIR "/catalogo")});
  catalogue.waitForReadyRead(10000);
  auto* browser = window->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
  browser->reload();
  WaitFor(browser, SIGNAL(loadFinished(bool)), 10000);
  Pause(1500);
  long selfRss = StatusKb(getpid(), "VmRSS:", "status");
  long familyRss = 0;
  long familyPss = 0;
  std::vector<int> family = ProgramProcesses(static_cast<int>(catalogue.processId()));
  for (int pid : family) {
    familyRss += StatusKb(pid, "VmRSS:", "status");
    familyPss += StatusKb(pid, "Pss:", "smaps_rollup");
  }
  std::printf("Memoria con la portada cargada: programa %ld MB de RSS; con sus %zu procesos de "
              "Qt WebEngine, %ld MB de RSS, %ld MB de PSS\n",
              selfRss / 1024, family.size() - 1, familyRss / 1024, familyPss / 1024);

  WriteMelodies(programFolder + "/melodias", 1000);
  std::vector<double> times;
  for (int round = 0; round < 20; ++round) {
    ClickArea(*window, "cmdbuscar");
    const auto begin = Clock::now();
    ClickArea(*window, "cmdrepertorio");
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("Entrar en el repertorio con 1000 melodías: mediana %.1f ms, mínimo %.1f ms, "
              "máximo %.1f ms (20 veces)\n",
              times[times.size() / 2], times.front(), times.back());

  catalogue.terminate();
  catalogue.waitForFinished(5000);
  return 0;
}
