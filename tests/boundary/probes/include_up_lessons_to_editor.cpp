// folder: lessons
#include "editor/text_area.h"
