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

extern char** environ;

namespace harness {

std::string scratch_dir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kaviron-test-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

std::string read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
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
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env ? envp.data() : environ) !=
      0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

RunResult run_kaviron(const std::vector<std::string>& args) {
  const std::string out_path = scratch_dir("last-run") + "stdout";
  const std::string err_path = out_path.substr(0, out_path.size() - 6) + "stderr";
  std::vector<std::string> words{KAVIRON_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  RunResult result;
  const pid_t pid = spawn_process(words, nullptr, out_path, err_path);
  if (pid > 0) {
    int status = 0;
    waitpid(pid, &status, 0);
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
  std::istringstream log(read_text_file(dir + "events.log"));
  for (std::string line; std::getline(log, line);) result.events.push_back(line);
  return result;
}

}  // namespace harness
