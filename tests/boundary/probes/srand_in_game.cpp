// folder: game
void f(unsigned s) {
  srand(s);
}
