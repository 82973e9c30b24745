add_executable(pulpstrike ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(pulpstrike PRIVATE game standin engine)
