// folder: shell
void f() {
  system("ls");
}
