// folder: document
#include <fstream>
