#pragma once

namespace testing_support {

// The checkout's test data and built programs. They live in one generated file, so the test sources
// compile the same in any checkout of the tree and a second checkout reuses the compiler cache.
const char* FixturesDir();       // tests/fixtures
const char* DevServerWorldDir(); // devserver/world
const char* ResourcesDir();      // resources
const char* DevServerProgram();  // the local game server
const char* ClientProgram();     // the client

} // namespace testing_support
