# How a list becomes a module.
add_library(module_link INTERFACE)
target_link_options(module_link INTERFACE
    LINKER:--gc-sections LINKER:-u,overlay_abi LINKER:-u,overlay_init LINKER:-u,overlay_flush_cycles)
if(WIN32)
    # MinGW's own linker script keeps all unwind records, and through them all code. Without that, ld drops the
    # routines that a module doesn't export and leaves their records empty.
    execute_process(COMMAND ${CMAKE_LINKER} --verbose OUTPUT_VARIABLE script COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "^.*=====\n(.*)\n=====.*$" "\\1" script "${script}")
    string(REGEX REPLACE "KEEP ?\\((\\*\\(\\.[px]data\\*\\))\\)" "\\1" script "${script}")
    file(GENERATE OUTPUT module.ld CONTENT "${script}")
    target_link_options(module_link INTERFACE LINKER:-T,${PROJECT_BINARY_DIR}/module.ld LINKER:--strip-debug)
else()
    target_link_options(module_link INTERFACE
        LINKER:-z,defs LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map)
    if(NOT SANITIZE)
        # No start-up code and no C++ library: a source that needs either fails to link.
        target_link_options(module_link INTERFACE -nostdlib)
        target_link_libraries(module_link INTERFACE c gcc)
    endif()
endif()

# Builds each of LISTS into `folder` of the build tree, as the target PREFIX + its name; the target all-`folder`
# builds them all. ONLY is a file of the routines to keep.
function(add_modules folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;ONLY" "LISTS;LIBRARIES")
    set(tool ${PROJECT_SOURCE_DIR}/tools/module_list.py)
    set(output ${PROJECT_BINARY_DIR}/${folder})
    if(arg_ONLY)
        set(only --only ${arg_ONLY})
    endif()

    file(MAKE_DIRECTORY ${output})
    file(GLOB stale ${output}/*)
    add_custom_target(all-${folder})
    foreach(list IN LISTS arg_LISTS)
        cmake_path(GET list STEM name)
        set(target ${arg_PREFIX}${name})
        set(source ${PROJECT_BINARY_DIR}/generated/${target}.cpp)
        set(exports ${output}/${name}.exports)
        add_custom_command(OUTPUT ${source} ${exports}
            COMMAND ${PYTHON} -S ${tool} ${PROJECT_SOURCE_DIR}/${list} ${only}
                --source ${source} --exports ${exports} --depfile ${source}.d
            DEPENDS ${list} ${tool} ${arg_ONLY}
            DEPFILE ${source}.d
            COMMENT "Reading ${list}"
            VERBATIM)
        add_library(${target} MODULE ${source})
        set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${output})
        target_link_libraries(${target} PRIVATE module_code ${arg_LIBRARIES} module_link)
        add_dependencies(all-${folder} ${target})
        list(REMOVE_ITEM stale ${output}/${name}${CMAKE_SHARED_MODULE_SUFFIX} ${exports})
    endforeach()
    # The sweep and the runner take whatever lies in the folder.
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()
