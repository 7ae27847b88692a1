// folder: document
#include "editor/compose_editor.h"
