// folder: display
#include <chrono>
