// folder: printing
#include "lessons/on_screen_keyboard.h"
