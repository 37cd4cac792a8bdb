# The three kinds of thing that the folders declare: layers, embedded files and test programs.

include(GoogleTest)

# nuvra_add_layer(<name> [<layer below>])
# A static library whose folder and sub-folders add their sources with target_sources().
function(nuvra_add_layer name)
    add_library(${name} STATIC)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# nuvra_embed(<target> <file> <function>)
# Compiles a source or generated file into a target. Declare the function where it is used:
#     namespace Embedded { std::string_view <function>(); }
function(nuvra_embed target file function)
    cmake_path(ABSOLUTE_PATH file)
    set(output ${PROJECT_BINARY_DIR}/generated/embedded/${function}.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${output} -DFUNCTION=${function} -P ${script}
        DEPENDS ${file} ${script}
        COMMENT "Embedding ${function}")
    # A generated source has its rule only in the folder that asked for it, hence a library of its own.
    add_library(embedded_${function} STATIC ${output})
    target_link_libraries(${target} PRIVATE embedded_${function})
endfunction()

# nuvra_add_tests(<area> <layer>)
# The program <area>_tests, whose tests carry the ctest label <area>.
function(nuvra_add_tests area layer)
    add_executable(${area}_tests)
    target_link_libraries(${area}_tests PRIVATE nuvra_test_main nuvra_keep_libraries nuvra_test_support ${layer})
    gtest_discover_tests(${area}_tests
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES LABELS ${area} TIMEOUT 900)
endfunction()
