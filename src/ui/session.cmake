target_sources(corvane_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CorrespondenceLists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CopyForms.cpp ${CMAKE_CURRENT_LIST_DIR}/CopyForms.h
    ${CMAKE_CURRENT_LIST_DIR}/ReadingSession.cpp ${CMAKE_CURRENT_LIST_DIR}/ReadingSession.h
    ${CMAKE_CURRENT_LIST_DIR}/WindowSettings.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowSettings.h
)
