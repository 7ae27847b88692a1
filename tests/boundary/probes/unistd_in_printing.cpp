// folder: printing
#include <unistd.h>
