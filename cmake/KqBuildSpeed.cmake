# What keeps a clean build short on two cores: ccache when installed, a fast linker, unity
# builds of the libraries, shared precompiled headers and light flags for test code.
# Every piece can be switched off on the cmake command line; the build stays correct without
# any of them (scripts/check_build_variants.sh builds without unity and precompiled headers).

include(CheckLinkerFlag)

option(KQ_CCACHE "Compile through ccache when it is installed" ON)
option(KQ_UNITY_BUILD "Compile each library as a few combined sources" ON)
option(KQ_FAST_LINKER "Link with lld or gold when the compiler can use them" ON)
# Precompiled headers go off with CMake's own CMAKE_DISABLE_PRECOMPILE_HEADERS=ON.

# ccache: used when found, never required. With precompiled headers it caches only when its
# sloppiness allows them; the launcher sets that for every compile, so no ccache config file
# is needed. A launcher given on the command line (-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) gets
# the same setting.
set(KQ_CCACHE_SLOPPINESS pch_defines,time_macros,include_file_mtime,include_file_ctime)
if(KQ_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(KQ_CCACHE_PROGRAM ccache)
  if(KQ_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KQ_CCACHE_PROGRAM})
  endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  # Keeps what the user's ccache configuration allows already.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} --get-config sloppiness
    OUTPUT_VARIABLE kq_user_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE " " "" kq_user_sloppiness "${kq_user_sloppiness}")
  string(REPLACE "," ";" kq_sloppiness "${kq_user_sloppiness},${KQ_CCACHE_SLOPPINESS}")
  list(REMOVE_ITEM kq_sloppiness "")
  list(REMOVE_DUPLICATES kq_sloppiness)
  list(JOIN kq_sloppiness "," kq_sloppiness)
  # A normal variable: the cache entry stays as given, the targets take this one.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${kq_sloppiness} ${CMAKE_CXX_COMPILER_LAUNCHER})
  message(STATUS "Compiling through ccache")
endif()

# Linking the many test executables against the big static libraries is a third of the
# linking time with GNU ld; lld (or gold, part of binutils) takes a fraction of it.
if(KQ_FAST_LINKER)
  foreach(linker lld gold)
    check_linker_flag(CXX -fuse-ld=${linker} KQ_LINKER_${linker})
    if(KQ_LINKER_${linker})
      add_link_options(-fuse-ld=${linker})
      message(STATUS "Linking with ${linker}")
      break()
    endif()
  endforeach()
endif()

# Unity builds: every target made from here on combines its sources into batches. The
# sources of one target share one translation unit, so helpers in anonymous namespaces of two
# files of one library must have different names.
if(KQ_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 24)
endif()

# Test code is scripts of clicks and checks; the code under test keeps the build type's
# optimisation. Optimising and describing the tests' own code fully for the debugger cost more
# than half of their compile time. Line tables stay for backtraces.
set(KQ_TEST_COMPILE_OPTIONS
  $<$<CONFIG:RelWithDebInfo>:-Og>
  $<$<CONFIG:RelWithDebInfo>:-g1>
  $<$<CONFIG:Release,MinSizeRel>:-Og>
  # GoogleTest runs the tests, so Qt's test-data lookup is not used; the folder each test
  # target would get in these keeps the tests from sharing one precompiled header.
  -UQT_TESTCASE_BUILDDIR
  -UQT_TESTCASE_SOURCEDIR)

# The targets of this directory and below.
function(kq_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kq_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether `target` links `wanted`, directly or through other targets of the project.
function(kq_links_to target wanted out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(type ${t} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs ilibs)
      if(l AND TARGET ${l})
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Called once all targets exist. Every library and program on the form toolkit (not the tests,
# which have their own) compiles with the precompiled header of platform: the same Qt modules,
# so the same definitions and flags, as CMake's REUSE_FROM needs. Executables run no moc: the
# QObject classes live in the libraries.
function(kq_finish_targets)
  kq_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(is_test ${t} KQ_TEST)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR is_test)
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE")
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
    get_target_property(own_pch ${t} PRECOMPILE_HEADERS)
    kq_links_to(${t} platform on_platform)
    kq_links_to(${t} testkit on_testkit)
    if(on_platform AND NOT on_testkit AND NOT own_pch AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
      target_precompile_headers(${t} REUSE_FROM platform)
    endif()
  endforeach()
endfunction()
