# The system libraries, as listed in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 raqm freetype2 fontconfig libutf8proc bullet openal pugixml)

# Recast and Detour come without a package description.
add_library(recast INTERFACE)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE DetourCrowd DetourTileCache Detour Recast)
