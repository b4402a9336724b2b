# Binary resources carried inside the program. Each one becomes a symbol pair
# <name>_data / <name>_size linked into a library (rules or game) through an .incbin stub.
add_custom_target(korvane_content ALL)

# korvane_embed(NAME symbol FILE path LIBRARY rules|game DEPENDS target...)
function(korvane_embed)
    cmake_parse_arguments(E "" "NAME;FILE;LIBRARY" "DEPENDS" ${ARGN})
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
    # The libraries are made in the top directory: the property must be set in its scope, or a changed
    # resource would not rebuild the stub.
    set_source_files_properties(${stub} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES OBJECT_DEPENDS "${E_FILE}")
    set_property(GLOBAL APPEND PROPERTY KORVANE_EMBEDDED_STUBS_${E_LIBRARY} ${stub})
    if(E_DEPENDS)
        set_property(GLOBAL APPEND PROPERTY KORVANE_EMBEDDED_DEPENDS_${E_LIBRARY} ${E_DEPENDS})
    endif()
endfunction()

# Registers a generated content file so that `korvane_content` (and so the game) depends on it.
function(korvane_content_target target)
    add_dependencies(korvane_content ${target})
endfunction()

# korvane_attach_embedded(target rules|game): links the resources embedded for that library.
function(korvane_attach_embedded lib which)
    get_property(stubs GLOBAL PROPERTY KORVANE_EMBEDDED_STUBS_${which})
    get_property(deps GLOBAL PROPERTY KORVANE_EMBEDDED_DEPENDS_${which})
    if(stubs)
        target_sources(${lib} PRIVATE ${stubs})
    endif()
    if(deps)
        add_dependencies(${lib} ${deps})
    endif()
endfunction()
