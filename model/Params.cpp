#include "Params.h"

Parameters Params;
