#pragma once

// A value that reaches up to the procedures: the check must refuse it.
#include "game/procedure.h"
