// A file of the checker's own test: a record that includes the platform.
#include <string>
#  include "src/platform/AnalyseUtil.h"
