# The web build: the top CMakeLists.txt configured with Emscripten's toolchain (`make test-web`). The libraries
# come from the cache that scripts/web-deps.sh builds (SOLODEV_WEB_DEPS); the engine and the game are built
# as on the desktop, and web/ holds what runs them: the page and its tests. There are no desktop tests, benchmarks
# or fuzz targets here.
set(SOLODEV_WEB_DEPS "" CACHE PATH "The web libraries' folder printed by scripts/web-deps.sh")
if(NOT EXISTS "${SOLODEV_WEB_DEPS}/complete")
  message(FATAL_ERROR "SOLODEV_WEB_DEPS (\"${SOLODEV_WEB_DEPS}\") is not a folder made by scripts/web-deps.sh")
endif()
find_program(NODE node REQUIRED)
enable_testing()

# Emscripten runs node for its JavaScript steps, and Debian's node does not look in the folder of Debian's
# modules, where Emscripten's (acorn) are.
set(web_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1)
set(CMAKE_CXX_COMPILER_LAUNCHER ${web_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${web_env})

# Exceptions are caught as on the desktop (Emscripten turns catching off by default; JSON parse errors are
# caught by the save reader). Emscripten 3.1.6 ships libc++ 13, whose coroutine types are those of
# std::experimental (engine/routine.h); clang 14 still takes them, with a warning of their removal.
add_compile_options(-sNO_DISABLE_EXCEPTION_CATCHING -Wno-deprecated-experimental-coroutine)
add_link_options(-sNO_DISABLE_EXCEPTION_CATCHING -sALLOW_MEMORY_GROWTH)

function(web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${SOLODEV_WEB_DEPS}/lib/${file}"
                                             INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()
web_library(SDL2::SDL2 libSDL2.a "${SOLODEV_WEB_DEPS}/include/SDL2")
web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a "${SOLODEV_WEB_DEPS}/include/SDL2")
web_library(imgui libimgui.a "${SOLODEV_WEB_DEPS}/include/imgui;${SOLODEV_WEB_DEPS}/include/imgui/backends")
web_library(stb libstb.a "${SOLODEV_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${SOLODEV_WEB_DEPS}/include")
set_property(TARGET SDL2_mixer::SDL2_mixer PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)
set_property(TARGET imgui PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2 stb)
set(STB_LIBRARY stb)
