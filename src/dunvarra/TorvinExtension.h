#pragma once

// The game's helper namespace, one header per topic.
#include "dunvarra/TorvinExtension_Colors.h"
#include "dunvarra/TorvinExtension_Lists.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/TorvinExtension_Scenes.h"
#include "dunvarra/TorvinExtension_Transforms.h"
#include "dunvarra/TorvinExtension_Vectors.h"
