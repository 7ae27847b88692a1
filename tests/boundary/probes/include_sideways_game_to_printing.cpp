// folder: game
#include "printing/draft_mode.h"
