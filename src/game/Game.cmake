# The socket client is its own library: it needs only the core and the engine.
file(GLOB_RECURSE socket_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/socket/*.cpp)
# Its objects are linked whole into the program beside the game (which has the core), so that every
# class that it describes is there, though nothing starts it.
add_library(game_socket_objects OBJECT ${socket_sources})
target_include_directories(game_socket_objects PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(game_socket_objects PUBLIC engine)
# Of the core, the socket client needs only the module logger.
add_library(game_socket STATIC $<TARGET_OBJECTS:game_socket_objects> ${CMAKE_CURRENT_LIST_DIR}/core/Logger.cpp)
target_include_directories(game_socket PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(game_socket PUBLIC engine)

file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER game_sources EXCLUDE REGEX "/game/socket/")
# An object library: components that only templates name must still be linked in.
add_library(game OBJECT ${game_sources} ${CMAKE_SOURCE_DIR}/src/engine/Empty.cpp)
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(game PUBLIC engine)
