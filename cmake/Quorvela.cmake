# quorvela_test_code(<target>)
# Flags for code that only tests compile. The tests' own code is compiled without optimisation, in
# both builds: it compiles about three times faster (still instrumented under the sanitizers), while
# the libraries under test keep their build's flags.
function(quorvela_test_code target)
  target_compile_options(${target} PRIVATE -O0)
  # A fixture in an anonymous namespace is fine in a batch; GCC only warns because the file is included.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Precompiled headers: the standard library, nlohmann's JSON and (for tests) GoogleTest are parsed
# once per build tree instead of once per file. Two holder targets own the precompiled headers and
# every other target reuses theirs, so no target builds its own.
if(QUORVELA_PCH)
add_library(quorvela_pch_library OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch/Empty.cpp")
target_link_libraries(quorvela_pch_library PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(quorvela_pch_library PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/Library.h")
set(pch_kinds library)
# The tests' holder needs GoogleTest, which a build of the client alone does not look for.
if(QUORVELA_BUILD_TESTS)
  list(APPEND pch_kinds test)
  add_library(quorvela_pch_test OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch/Empty.cpp")
  target_link_libraries(quorvela_pch_test PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
  target_precompile_headers(quorvela_pch_test PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/Test.h")
  quorvela_test_code(quorvela_pch_test)
endif()
# clang stamps a precompiled header with its inputs' times, which differ in every checkout; without the
# stamp ccache finds the same header, and everything compiled with it, in a second checkout.
# clang's precompiled header still names the checkout's paths, so ccache hashes a checksum of its
# contents beside it instead (see cmake/PchSum.cmake); the users wait for it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  foreach(kind IN LISTS pch_kinds)
    set(holder quorvela_pch_${kind})
    target_compile_options(${holder} PRIVATE -Xclang -fno-pch-timestamp)
    set(pch "${CMAKE_BINARY_DIR}/CMakeFiles/${holder}.dir/cmake_pch.hxx.pch")
    set(header "${CMAKE_SOURCE_DIR}/cmake/pch/Library.h")
    set(defines "")
    if(kind STREQUAL "test")
      set(header "${CMAKE_SOURCE_DIR}/cmake/pch/Test.h")
      set(defines "-DGTEST_HAS_PTHREAD=1")
    endif()
    add_custom_command(OUTPUT "${pch}.sum"
                       COMMAND "${CMAKE_COMMAND}" "-DCOMPILER=${CMAKE_CXX_COMPILER}" "-DHEADER=${header}"
                               "-DOUTPUT=${pch}.sum" "-DDEFINES=${defines}"
                               -P "${CMAKE_SOURCE_DIR}/cmake/PchSum.cmake"
                       DEPENDS "${pch}" "${header}" "${CMAKE_SOURCE_DIR}/cmake/PchSum.cmake" ${holder}
                       VERBATIM)
    add_custom_target(${holder}_sum DEPENDS "${pch}.sum")
  endforeach()
endif()
endif()

# quorvela_include_pch(<target> <holder>)
# Every C++ source of the target, but those marked SKIP_PRECOMPILE_HEADERS or only included by a batch,
# takes the holder's precompiled header.
function(quorvela_include_pch target holder)
  set(pch "${CMAKE_BINARY_DIR}/CMakeFiles/${holder}.dir/cmake_pch.hxx.pch")
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_source_file_property(skip "${source}" SKIP_PRECOMPILE_HEADERS)
    get_source_file_property(included "${source}" HEADER_FILE_ONLY)
    if(source MATCHES "\\.cpp$" AND NOT skip AND NOT included)
      set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS -Winvalid-pch -include-pch "${pch}")
      # A changed precompiled header (other flags, say) compiles its users again.
      set_property(SOURCE "${source}" APPEND PROPERTY OBJECT_DEPENDS "${pch}")
    endif()
  endforeach()
endfunction()

# quorvela_use_pch(<target> [TEST])
function(quorvela_use_pch target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT QUORVELA_PCH)
    return()
  endif()
  set(holder quorvela_pch_library)
  if(ARG_TEST)
    set(holder quorvela_pch_test)
  endif()
  if(TARGET ${holder}_sum)
    # clang: the header by the driver's own option, whose path ccache names from the checkout (CMake's
    # form passes it through -Xclang, which ccache hashes as it stands, so no second checkout would hit).
    # Deferred, so the unity batches and a source's SKIP_PRECOMPILE_HEADERS count.
    add_dependencies(${target} ${holder}_sum)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL quorvela_include_pch ${target} ${holder})")
  else()
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
endfunction()

# quorvela_library(<target> [RECURSE] [DIRS <folders...>] [DEPS <targets...>])
# One static library from every .cpp in the calling folder, or with RECURSE from its whole tree, or
# from the trees of the given DIRS (relative to the source root); header-only folders give an
# interface library. Headers are included as "folder/File.h".
function(quorvela_library target)
  cmake_parse_arguments(ARG "RECURSE" "" "DIRS;DEPS" ${ARGN})
  if(ARG_DIRS)
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
      file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
      list(APPEND sources ${dir_sources})
    endforeach()
  elseif(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    quorvela_use_pch(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORVELA_LIBRARIES ${target})
endfunction()

# quorvela_unity_batches(<target>)
# Compiles the target's sources in batches of 8. CMake's own unity files name each source by its
# absolute path, so a second checkout of the same tree never shares their cached objects; these name
# the sources from the source root (which is on the include path), so they read the same in every
# checkout. A source marked SKIP_UNITY_BUILD_INCLUSION is compiled on its own.
function(quorvela_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(batches "")
  set(text "")
  set(count 0)
  set(index 0)
  foreach(source IN LISTS sources)
    get_source_file_property(skip "${source}" SKIP_UNITY_BUILD_INCLUSION)
    if(skip OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source}")
    string(APPEND text "#include \"${relative}\"\n")
    set_source_files_properties("${source}" PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(count EQUAL 8)
      set(batch "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp")
      file(CONFIGURE OUTPUT "${batch}" CONTENT "${text}")
      list(APPEND batches "${batch}")
      math(EXPR index "${index} + 1")
      set(text "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    set(batch "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp")
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${text}")
    list(APPEND batches "${batch}")
  endif()
  target_sources(${target} PRIVATE ${batches})
endfunction()

# quorvela_test_suite(<name> [SLOW] [TIMEOUT <seconds>] [DEPS <targets...>])
# One test program from every .cpp in the calling folder, registered test by test with CTest. A SLOW
# suite's tests are started first, so a parallel run does not end waiting for them, and may run longer;
# TIMEOUT gives a suite whose longest test needs more its own limit.
function(quorvela_test_suite name)
  cmake_parse_arguments(ARG "SLOW" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # Test files of one folder share their heavy template instantiations when compiled together.
  if(QUORVELA_UNITY)
    # Deferred, so a folder's SKIP_UNITY_BUILD_INCLUSION settings after this call still count.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL quorvela_unity_batches ${name})")
  endif()
  quorvela_test_code(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  quorvela_use_pch(${name} TEST)
  set(cost 0)
  set(timeout 120)
  if(ARG_SLOW)
    set(cost 1000)
    set(timeout 300)
  endif()
  if(ARG_TIMEOUT)
    set(timeout ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout} COST ${cost})
endfunction()

# Fuzzing: clang's libFuzzer, in the sanitizer build only.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND QUORVELA_SANITIZE)
  set(QUORVELA_FUZZ ON)
else()
  set(QUORVELA_FUZZ OFF)
endif()

# quorvela_fuzz_marks(<target> [SOURCES <files...>])
# The code a fuzzing program explores carries libFuzzer's coverage marks (the whole target, or only the
# given sources of it), so the fuzzer sees its branches; other programs only carry the unused marks. The
# marks are named one by one: libFuzzer's own option would not take the shared precompiled header.
function(quorvela_fuzz_marks target)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  if(NOT QUORVELA_FUZZ)
    return()
  endif()
  set(marks -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
  if(ARG_SOURCES)
    set_property(SOURCE ${ARG_SOURCES} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${marks})
  else()
    target_compile_options(${target} PRIVATE ${marks})
  endif()
endfunction()

# quorvela_fuzz_program(<name> SOURCES <files...> DEPS <targets...> [SEEDS <folders...>] [ENVIRONMENT <k=v...>]
#                       [RUNS <n>])
# A libFuzzer program and its short, repeatable CI run from the seed folders (RUNS inputs, 20000 unless a
# program whose every input runs a whole scene asks for fewer); inputs it finds go to a corpus folder in
# the build tree. A longer run: build it, then
#   build/sanitize/<folder>/<name> -max_total_time=60 -max_len=4096 build/sanitize/<folder>/corpus <seeds>
function(quorvela_fuzz_program name)
  cmake_parse_arguments(ARG "" "RUNS" "SOURCES;DEPS;SEEDS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  if(NOT QUORVELA_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus")
  file(MAKE_DIRECTORY "${corpus}")
  add_test(NAME ${name}_short COMMAND ${name} -runs=${ARG_RUNS} -seed=1 -max_len=4096 "${corpus}" ${ARG_SEEDS})
  if(ARG_ENVIRONMENT)
    set_tests_properties(${name}_short PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
endfunction()
