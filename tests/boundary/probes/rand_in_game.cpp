// folder: game
int f() {
  return rand() % 6;
}
