#pragma once
// The lesson-loading fixture is shared by the test programs: see support/lesson_program.h.
#include "support/lesson_program.h"
