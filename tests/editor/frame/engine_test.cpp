#include "support/editor_test.h"
