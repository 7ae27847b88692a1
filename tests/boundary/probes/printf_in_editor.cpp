// folder: editor
#include <cstdio>
void f() {
  printf("x");
}
