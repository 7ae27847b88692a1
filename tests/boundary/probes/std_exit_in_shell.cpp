// folder: shell
#include <cstdlib>
void f() {
  std::exit(1);
}
