# Compiler settings for the project's own targets. Warnings are errors here,
# never for the headers of the libraries we build on (Qt and libzip come in as
# system includes through their imported targets).
function(corvane_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_NO_FOREACH
        QT_USE_QSTRINGBUILDER)
endfunction()

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every library the fuzzers link is instrumented for coverage; only the fuzz
# targets themselves link libFuzzer's main (fuzz/CMakeLists.txt).
if(CORVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Generated header with the build settings (archive password, home page).
function(corvane_escape_c_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# corvane_floor(<floor> SOURCES <files...> [USES <targets...>] [PRIVATE_USES <targets...>])
# One floor of the program: the folder src/<floor> built as the static library
# corvane_<floor>. Its headers are included as "<floor>/Name.h" through an
# include folder that holds only this floor, so a file can include a header of
# another floor only when its target uses that floor: a lower floor reaching
# for a higher one fails to compile.
function(corvane_floor floor)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATE_USES" ${ARGN})
    set(target corvane_${floor})
    add_library(${target} STATIC ${ARG_SOURCES})
    corvane_target_settings(${target})
    set(root ${PROJECT_BINARY_DIR}/floors/${floor})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${floor} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
endfunction()
