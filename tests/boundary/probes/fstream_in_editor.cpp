// folder: editor
#include <fstream>
