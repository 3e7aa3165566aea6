/*
 * Runs the server script as a child process and learns its address from the first line it prints.
 * The constructor picks a port, spawns the script with its stdout on a pipe and waits for that
 * line, so either url_ or problem_ is set when it returns. The destructor ends the child and reaps
 * it.
 */
#include "tests/support/serve_script.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace testing_support {

namespace {
// A loopback port nobody listens on at this moment.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = -1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  // Closing gives the port back, so that the script can bind it.
  close(fd);
  return port;
}
}  // namespace

ServeScript::ServeScript() {
  const int port = freePort();
  int out[2];
  if (port <= 0 || pipe(out) != 0) {
    problem_ = "no port or pipe";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // argv points into this string and the next, so both must outlive the spawn.
  const std::string script = std::string(ABC_SOURCE_DIR) + "/scripts/serve";
  const std::string portText = std::to_string(port);
  char* argv[] = {const_cast<char*>("bash"), const_cast<char*>(script.c_str()), const_cast<char*>(portText.c_str()),
                  nullptr};
  if (posix_spawnp(&pid_, "bash", &actions, nullptr, argv, environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // If the parent kept this end open, read() would never report end of file after a script that
  // quit without a line.
  close(out[1]);
  // The script prints its one line once nginx listens; its complaints go to the test's own stderr.
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  const std::string prefix = "--server ";
  if (line.rfind(prefix, 0) == 0)
    url_ = line.substr(prefix.size());
  else
    problem_ = "scripts/serve did not start (its reason is above)";
}

ServeScript::~ServeScript() {
  // pid_ is -1 when the spawn failed, and kill(-1) would signal every process it is allowed to.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace testing_support
