file(GLOB_RECURSE standin_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(standin STATIC ${standin_sources} ${CMAKE_SOURCE_DIR}/src/engine/Empty.cpp)
target_include_directories(standin PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(standin PUBLIC engine PRIVATE SQLite::SQLite3 OpenSSL::Crypto PkgConfig::HTTPLIB yaml-cpp)
