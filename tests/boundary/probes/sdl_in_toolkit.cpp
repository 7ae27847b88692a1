// folder: toolkit
#include <SDL2/SDL.h>
