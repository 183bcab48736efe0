# Language level, warnings, sanitizers and build speed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Table rows leave out the fields that keep their defaults. g++ 12 sees overlapping copies in plain
# std::string concatenation, and uninitialised reads in moving a std::variant.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# With the sanitizers come the standard library's checked containers, which stop on a read past a container's
# end (std::vector<bool>'s too), on an iterator that is no longer valid, on a comparison that finds a value less
# than itself, and on what only this standard library allows. They lay the containers out otherwise, so all that
# passes a container to our code is built with them too: the test framework from its sources, the logger from its
# headers; the benchmark, whose library cannot be, is left out. A target whose code must meet a library built
# without them sets PETCLINIC_PLAIN_CONTAINERS, and keeps the checks that leave the layout as it is.
option(PETCLINIC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PETCLINIC_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    set(checked $<NOT:$<BOOL:$<TARGET_PROPERTY:PETCLINIC_PLAIN_CONTAINERS>>>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS $<${checked}:_GLIBCXX_DEBUG> $<${checked}:_GLIBCXX_DEBUG_PEDANTIC>)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
