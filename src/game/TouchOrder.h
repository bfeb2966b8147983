#pragma once
// Kept where the game has always included it from; the rules own it now.
#include "game/rules/TouchOrder.h"
