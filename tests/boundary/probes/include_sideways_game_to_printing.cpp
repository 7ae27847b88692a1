// folder: game
#include "printing/print_job.h"
