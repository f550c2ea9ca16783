# Writes OUTPUT: a checksum of what a precompiled header holds (its header with everything it includes,
# preprocessed, and the compiler), the same in every checkout. clang's precompiled header itself names
# the checkout's paths, so ccache is told to hash this file in its place (scripts/build); the flags it
# was built with are hashed with every file that uses it.
#   cmake -DCOMPILER=<clang++> -DHEADER=<header> -DOUTPUT=<file.pch.sum> [-DDEFINES=<-D...;...>] -P PchSum.cmake
execute_process(COMMAND "${COMPILER}" -std=c++20 ${DEFINES} -E -P -x c++-header "${HEADER}"
                OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot preprocess ${HEADER}")
endif()
execute_process(COMMAND "${COMPILER}" --version OUTPUT_VARIABLE version)
string(SHA256 sum "${version}\n${DEFINES}\n${text}")
# Rewritten only when it changes, so what uses it is not rebuilt for nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${sum}\n")
