# The main window and its controls.
add_library(corvane_widgets STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AnchorLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/AnchorLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/ControlGroups.cpp ${CMAKE_CURRENT_LIST_DIR}/ControlGroups.h
    ${CMAKE_CURRENT_LIST_DIR}/ListBox.cpp ${CMAKE_CURRENT_LIST_DIR}/ListBox.h
    ${CMAKE_CURRENT_LIST_DIR}/LogoCanvas.cpp ${CMAKE_CURRENT_LIST_DIR}/LogoCanvas.h
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuBar.cpp ${CMAKE_CURRENT_LIST_DIR}/MainMenuBar.h
    ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchField.cpp ${CMAKE_CURRENT_LIST_DIR}/SearchField.h
    ${CMAKE_CURRENT_LIST_DIR}/WindowTexts.h
)
corvane_target_settings(corvane_widgets)
target_include_directories(corvane_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(corvane_widgets PUBLIC corvane_core Qt6::Widgets)
