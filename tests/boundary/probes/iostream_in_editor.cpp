// folder: editor
#include <iostream>
void f() {
  std::cout << 1;
}
