find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(common REQUIRED IMPORTED_TARGET fmt cairo pugixml)
pkg_check_modules(device REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet librsvg-2.0 freetype2 harfbuzz tbb sqlite3 libcurl stb)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# What any layer may use.
add_library(common_libraries INTERFACE)
target_include_directories(common_libraries INTERFACE src tools)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(common_libraries INTERFACE PkgConfig::common meshoptimizer)

# What only the platform layer may include.
add_library(device_libraries INTERFACE)
target_link_libraries(device_libraries INTERFACE PkgConfig::device box2d)
