# Debian's hardening, as dpkg-buildflags hands it to every package Debian builds:
# fortified functions, stack protector, format checks, read-only relocations and
# immediate binding. Only the optimisation and debug levels are left to the build
# type. Not with the sanitizers, and not unoptimised (fortifying needs -O).
option(MINUS_DEBIAN_BUILDFLAGS "Compile and link with the hardening flags of dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(MINUS_DEBIAN_BUILDFLAGS AND DPKG_BUILDFLAGS AND NOT MINUS_SANITIZE
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
elseif(MINUS_DEBIAN_BUILDFLAGS AND NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
endif()
