// folder: lessons
#include <sqlite3.h>
