#include "support/player.h"
