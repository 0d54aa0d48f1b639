#include "tests/support/machine.h"
