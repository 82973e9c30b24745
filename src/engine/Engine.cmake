pulpstrike_floor(engine engine)
target_link_libraries(engine
    PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads
    PRIVATE PkgConfig::SDL2 PkgConfig::BOX2D PkgConfig::LUA PkgConfig::LIBZIP PkgConfig::LZMA PkgConfig::PUGIXML
            yaml-cpp OpenSSL::Crypto CURL::libcurl SQLite::SQLite3 PkgConfig::TOMLPP PkgConfig::LIBAV)
target_compile_definitions(engine PUBLIC PULPSTRIKE_VERSION="${PROJECT_VERSION}")
