// folder: toolkit
#include "document/text_line.h"
