// The library headers plus the test framework, precompiled once for every test program.
#pragma once
#include "Library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
