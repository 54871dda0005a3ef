#pragma once

// The game's helper namespace, one header per topic.
#include "dunvarra/TorvinExtension_Numbers.h"
