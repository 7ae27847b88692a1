// folder: display
#include "toolkit/menu.h"
