file(GLOB_RECURSE standin_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(standin STATIC ${standin_sources} ${CMAKE_SOURCE_DIR}/src/engine/Empty.cpp)
target_include_directories(standin PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(standin PUBLIC engine PRIVATE SQLite::SQLite3 OpenSSL::Crypto PkgConfig::HTTPLIB yaml-cpp)

# The stand-ins' rules travel beside the program.
file(GLOB standin_rules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/standin/*)
set(standin_rules_out "")
foreach(f ${standin_rules})
    get_filename_component(n ${f} NAME)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/standin/${n} COMMAND ${CMAKE_COMMAND} -E copy ${f}
        ${CMAKE_BINARY_DIR}/standin/${n} DEPENDS ${f})
    list(APPEND standin_rules_out ${CMAKE_BINARY_DIR}/standin/${n})
endforeach()
add_custom_target(standin_rules ALL DEPENDS ${standin_rules_out})
