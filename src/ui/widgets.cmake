add_library(corvane_widgets STATIC
    ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWindow.h
)
corvane_target_settings(corvane_widgets)
target_include_directories(corvane_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(corvane_widgets PUBLIC corvane_core Qt6::Widgets)
