// folder: platform
#include "display/kit.h"
