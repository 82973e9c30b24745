# Launch.cpp and Options.cpp are the start-up that the playtest bot (tests/playtest) builds in too.
add_executable(pulpstrike ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/Launch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Options.cpp)
target_link_libraries(pulpstrike PRIVATE game game_socket_objects standin engine)
