// folder: toolkit
#include "shell/startup.h"
