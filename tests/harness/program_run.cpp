// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// Runs the real program as a child process and gathers what it leaves behind. A key script is
// written to the caller's folder, its path joins the arguments, the child is spawned with its
// output sent to files, and after the wait those files and the event log are read into the result.
// Apart from run_unprivileged, which rewrites an argument list before a spawn, the calls build on
// one another down to spawn_process.
extern char** environ;

namespace harness {

std::string scratch_dir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kaviron-test-" + std::to_string(::getpid())) / name;
  // The process id keeps test processes running side by side apart; within one process, asking for
  // the same name again empties the folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Callers append file names directly, so the closing slash is needed.
  return dir.string() + "/";
}

std::string short_scratch_dir(const std::string& name) {
  const std::string dir = "/tmp/kv" + std::to_string(::getpid()) + "/" + name + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // A file that cannot be opened reads as an empty text.
  text << in.rdbuf();
  return text.str();
}

void write_text_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

int spawn_process(const std::vector<std::string>& args, const std::vector<std::string>* env,
                  const std::string& out_path, const std::string& err_path) {
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  // The pointers lead into words, which must not change until the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_words = env ? *env : std::vector<std::string>{};
  std::vector<char*> envp;
  for (std::string& e : env_words) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = -1;
  // No PATH search is made, so the first word must be a path. A null env passes on this process's
  // environment, while an empty list gives the child none.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env ? envp.data() : environ) !=
      0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool run_unprivileged(std::vector<std::string>& args, const std::string& dir) {
  // Without root there are no rights to drop, so args stays as it is.
  if (::geteuid() != 0) return true;
  // The user "nobody" on Debian and most other systems.
  constexpr uid_t kNobody = 65534;
  const char* const setpriv = "/usr/bin/setpriv";
  if (::access(setpriv, X_OK) != 0) return false;
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ignored);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    // lchown changes a link itself, not the file it points to.
    if (::lchown(it->path().c_str(), kNobody, kNobody) != 0) return false;
  }
  if (::lchown(dir.c_str(), kNobody, kNobody) != 0) return false;
  // The scratch folders above dir must let that user through.
  for (std::filesystem::path p = std::filesystem::path(dir).parent_path();
       p.has_relative_path() && p != std::filesystem::temp_directory_path(); p = p.parent_path()) {
    // For /tmp/kaviron-test-7/run/ this opens run, then kaviron-test-7, and stops at /tmp.
    std::filesystem::permissions(p, std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, ignored);
  }
  args.insert(args.begin(), {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
  return true;
}

RunResult run_kaviron(const std::vector<std::string>& args) {
  std::vector<std::string> words{KAVIRON_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  return run_command(words);
}

RunResult run_command(const std::vector<std::string>& words) {
  const std::string out_path = scratch_dir("last-run") + "stdout";
  // Cuts the six letters of "stdout" to get the folder back; calling scratch_dir again would empty
  // it.
  const std::string err_path = out_path.substr(0, out_path.size() - 6) + "stderr";
  RunResult result;
  const pid_t pid = spawn_process(words, nullptr, out_path, err_path);
  if (pid > 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal becomes 128 plus its number, so an abort, signal 6, gives 134.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  result.output = read_text_file(out_path);
  result.errors = read_text_file(err_path);
  return result;
}

RunResult run_script(const std::string& dir, const std::string& script,
                     const std::vector<std::string>& extra) {
  write_text_file(dir + "script.keys", script);
  std::vector<std::string> args{"--headless", "--dir",           dir, "--keys", dir + "script.keys",
                                "--events",   dir + "events.log"};
  args.insert(args.end(), extra.begin(), extra.end());
  RunResult result = run_kaviron(args);
  // The log is read after the child has ended; if none was written, events stays empty.
  std::istringstream log(read_text_file(dir + "events.log"));
  for (std::string line; std::getline(log, line);) result.events.push_back(line);
  return result;
}

}  // namespace harness
