# Binary resources carried inside the program. Each one becomes a symbol pair
# <name>_data / <name>_size linked into korvane_core through an .incbin stub.
set_property(GLOBAL PROPERTY KORVANE_EMBEDDED_STUBS "")
add_custom_target(korvane_content ALL)

# korvane_embed(NAME symbol FILE path DEPENDS target...)
function(korvane_embed)
    cmake_parse_arguments(E "" "NAME;FILE" "DEPENDS" ${ARGN})
    set(stub ${CMAKE_BINARY_DIR}/embedded/${E_NAME}.S)
    file(WRITE ${stub}.in
        "    .section .rodata\n"
        "    .global ${E_NAME}_data\n"
        "    .global ${E_NAME}_size\n"
        "    .balign 16\n"
        "${E_NAME}_data:\n"
        "    .incbin \"${E_FILE}\"\n"
        "${E_NAME}_end:\n"
        "    .balign 8\n"
        "${E_NAME}_size:\n"
        "    .quad ${E_NAME}_end - ${E_NAME}_data\n"
        "    .section .note.GNU-stack,\"\",@progbits\n")
    configure_file(${stub}.in ${stub} COPYONLY)
    set_property(GLOBAL APPEND PROPERTY KORVANE_EMBEDDED_STUBS ${stub})
    # The assembler cannot see an .incbin file: the stub is rebuilt when the file changes. Source
    # properties belong to the directory that builds the target, so they are set when attaching.
    set_property(GLOBAL PROPERTY KORVANE_EMBEDDED_FILE_${E_NAME} ${E_FILE})
    if(E_DEPENDS)
        set_property(GLOBAL APPEND PROPERTY KORVANE_EMBEDDED_DEPENDS ${E_DEPENDS})
    endif()
endfunction()

# Registers a generated content file so that `korvane_content` (and so the game) depends on it.
function(korvane_content_target target)
    add_dependencies(korvane_content ${target})
endfunction()

function(korvane_attach_embedded lib)
    get_property(stubs GLOBAL PROPERTY KORVANE_EMBEDDED_STUBS)
    get_property(deps GLOBAL PROPERTY KORVANE_EMBEDDED_DEPENDS)
    foreach(stub IN LISTS stubs)
        get_filename_component(name ${stub} NAME_WE)
        get_property(file GLOBAL PROPERTY KORVANE_EMBEDDED_FILE_${name})
        set_source_files_properties(${stub} PROPERTIES OBJECT_DEPENDS "${file}")
    endforeach()
    if(stubs)
        target_sources(${lib} PRIVATE ${stubs})
    endif()
    if(deps)
        add_dependencies(${lib} ${deps})
    endif()
endfunction()
