// folder: printing
const char* f() {
  return getenv("HOME");
}
