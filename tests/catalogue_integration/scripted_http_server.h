#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tv::testing {

struct ScriptedReply {
  int status = 200;
  std::string body;
};

// A one-connection-at-a-time HTTP responder on 127.0.0.1 that answers every
// GET with what the script returns for its target: the stand-in for a
// catalogue that sends what the real one never would.
class ScriptedHttpServer {
 public:
  using Script = std::function<ScriptedReply(const std::string& target)>;

  explicit ScriptedHttpServer(Script script);
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  const std::string& BaseUrl() const { return baseUrl_; }
  std::vector<std::string> Targets() const;

 private:
  void Serve();
  void Answer(int connection);

  Script script_;
  int listenFd_ = -1;
  std::string baseUrl_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::thread thread_;
};

// A socket that takes connections (the system completes them) and never
// answers: a catalogue that hangs.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  const std::string& BaseUrl() const { return baseUrl_; }

 private:
  int fd_ = -1;
  std::string baseUrl_;
};

// The address of a loopback port where nothing listens.
std::string ClosedPortUrl();

}  // namespace tv::testing
