// folder: editor
auto f() {
  return std::chrono::steady_clock::now();
}
