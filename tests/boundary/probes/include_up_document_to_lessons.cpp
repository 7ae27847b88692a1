// folder: document
#include "lessons/lesson_runner.h"
