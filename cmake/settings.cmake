# Compiler and linker settings for everything in the project.

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # A false alarm on every optimised "text" + std::string. Only there, so that clang-tidy can read the
    # flags of the debug build.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(FILER_WERROR)
    add_compile_options(-Werror)
endif()

# A fused multiply-add rounds differently, and every machine must give the same dollars.
add_compile_options(-ffp-contract=off)

if(FILER_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(FILER_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
else()
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)

    # Without shared libraries to load, a program starts in a third of the time and half the memory.
    include(CheckLinkerFlag)
    check_linker_flag(CXX -static FILER_CAN_LINK_STATICALLY)
endif()
