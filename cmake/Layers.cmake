# add_layer(NAME [USES layer...])
#
# Makes the folder src/NAME a library. Its include path holds a link to that folder alone, plus those of
# the layers it uses, so an include against the direction of the layers does not compile. What
# is in its jni/ folder is left to the shared library.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/${name}/jni/")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()
