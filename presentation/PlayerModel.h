#pragma once
#include "presentation/model/PlayerModel.h"
