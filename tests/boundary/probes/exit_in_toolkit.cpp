// folder: toolkit
#include <stdlib.h>
void f() {
  exit(2);
}
