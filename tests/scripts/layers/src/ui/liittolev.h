#pragma once
#include "calc/Calc.h"
