// folder: printing
#include "lessons/keyboard/on_screen_keyboard.h"
