add_executable(pulpstrike ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/Options.cpp)
target_link_libraries(pulpstrike PRIVATE game standin engine)
