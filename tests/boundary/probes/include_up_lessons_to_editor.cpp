// folder: lessons
#include "editor/compose_editor.h"
