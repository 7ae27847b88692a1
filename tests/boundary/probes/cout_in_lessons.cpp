// folder: lessons
void f() {
  std::cout << 1;
}
