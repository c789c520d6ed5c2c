# The test libraries of a cross build. The host's GoogleTest is compiled for
# the host, so GoogleTest is built for the target from Debian's sources
# (package googletest). Boost.Math is header-only: the cross compiler sees the
# host's boost folder alone, never the rest of the host's /usr/include, whose
# C library headers would shadow the target's.
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

find_path(VORNEL_HOST_BOOST_INCLUDE boost/math/distributions/students_t.hpp
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(boost_alone ${CMAKE_BINARY_DIR}/host-boost)
file(MAKE_DIRECTORY ${boost_alone})
file(CREATE_LINK ${VORNEL_HOST_BOOST_INCLUDE}/boost ${boost_alone}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${boost_alone})
