#pragma once
#include "platform/Core.h"
