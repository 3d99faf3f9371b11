// Runs tests/shell/fixture_server.py as a child process for the length of a
// test: loopback pages at base() ("http://127.0.0.1:PORT").
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace vorlam_test {

// Owns the child process: the constructor starts it and the destructor ends and reaps it.
class FixtureServer {
 public:
  FixtureServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execlp("python3", "python3", VORLAM_SOURCE_DIR "/tests/shell/fixture_server.py", static_cast<char *>(nullptr));
      // Reached only when exec fails; _exit keeps the child from running the exit handlers copied
      // from the test process.
      _exit(127);
    }
    // With its own write end open, the parent would never see end of file if the child died
    // silently.
    close(fds[1]);
    char line[32] = "";
    std::FILE *in = fdopen(fds[0], "r");
    // Waits for the port line; without a number port_ stays 0 and running() is false.
    if (in != nullptr && std::fgets(line, sizeof line, in) != nullptr) port_ = std::atoi(line);
    if (in != nullptr) std::fclose(in);
  }
  ~FixtureServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  FixtureServer(const FixtureServer &) = delete;
  FixtureServer &operator=(const FixtureServer &) = delete;

  bool running() const { return port_ > 0; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace vorlam_test
