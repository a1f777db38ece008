# add_room(<target> SOURCES <file>... [USES <target>...])
#
# Makes the current folder of src/ a library. Its include path holds a link to this one folder and to
# those of the rooms it uses, never src/ itself, so an #include against the grain does not compile.
function(add_room target)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(include_root "${PROJECT_BINARY_DIR}/include/${target}")
    get_filename_component(link_parent "${include_root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${link_parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${include_root}/${folder}" SYMBOLIC)

    add_library(${target} STATIC ${room_SOURCES})
    target_include_directories(${target} PUBLIC "${include_root}")
    target_link_libraries(${target} PUBLIC ${room_USES})
endfunction()

# add_program(<file name> MAIN <source> USES <target>...)
#
# Builds one of the seven programs under the name it has in the user's folder, and installs it there.
function(add_program file_name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "MAIN" "USES")
    get_filename_component(stem "${file_name}" NAME_WE)
    set(target ${stem}_program)

    add_executable(${target} ${program_MAIN})
    target_link_libraries(${target} PRIVATE ${program_USES})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${file_name}"
        RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/programs")
    if(FILER_CAN_LINK_STATICALLY AND NOT FILER_SANITIZE)
        target_link_options(${target} PRIVATE -static)
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()
