# The browser build's libraries, built for WebAssembly by scripts/web/build-libs.sh into
# FARMTRUCK_WEB_PREFIX. They get the imported target names the native build finds through
# its packages, so every layer's CMakeLists links them unchanged.

if(NOT FARMTRUCK_WEB_PREFIX OR NOT EXISTS ${FARMTRUCK_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "FARMTRUCK_WEB_PREFIX must point at the output of scripts/web/build-libs.sh "
                      "(no libSDL2.a under '${FARMTRUCK_WEB_PREFIX}'); `make web` sets it")
endif()
set(web_inc ${FARMTRUCK_WEB_PREFIX}/include)
set(web_lib ${FARMTRUCK_WEB_PREFIX}/lib)

function(ft_web_target name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${W_LIBS}")
  # Third-party headers: kept out of our own strict warnings.
  set_target_properties(${name} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${W_INCLUDES}")
endfunction()

ft_web_target(Threads::Threads)
ft_web_target(glm::glm INCLUDES ${web_inc})
ft_web_target(nlohmann_json::nlohmann_json INCLUDES ${web_inc})
ft_web_target(SQLite::SQLite3 INCLUDES ${web_inc} LIBS ${web_lib}/libsqlite3.a)
ft_web_target(PkgConfig::BULLET INCLUDES ${web_inc}/bullet
              LIBS ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a
                   ${web_lib}/libLinearMath.a)
ft_web_target(SDL2::SDL2 INCLUDES ${web_inc}/SDL2 ${web_inc} LIBS ${web_lib}/libSDL2.a)
ft_web_target(SDL2_mixer::SDL2_mixer INCLUDES ${web_inc}/SDL2 LIBS ${web_lib}/libSDL2_mixer.a
              SDL2::SDL2)
ft_web_target(PkgConfig::STB INCLUDES ${web_inc}/stb LIBS ${web_lib}/libstb.a)
ft_web_target(PkgConfig::IMGUI INCLUDES ${web_inc}/imgui LIBS ${web_lib}/libimgui.a PkgConfig::STB)
# WebGL 2 is OpenGL ES 3.0; emscripten brings its headers and library.
ft_web_target(PkgConfig::GLES)

# This libc++ keeps coroutines under <experimental/>. Exceptions are off unless asked for:
# WebAssembly's own exceptions cost nothing until one is thrown (emscripten's JavaScript ones
# cost a detour through JavaScript at every call that might throw). A sequence handing over
# to the next one is a tail call. Both are in Chrome 112, Firefox 121 and Safari 18.2.
add_compile_options(-fwasm-exceptions -mtail-call)
# Its libc++ has only <experimental/coroutine> (see web/compat), which clang flags as deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
