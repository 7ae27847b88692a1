// folder: lessons
long f() {
  return time(nullptr);
}
