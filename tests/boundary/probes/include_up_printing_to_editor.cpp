// folder: printing
#include "editor/compose_editor.h"
