// folder: document
#include "printing/print_job.h"
