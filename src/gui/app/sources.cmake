# Files of gui/app
list(APPEND GUI_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/app/MainWindow.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/SessionEvents.h
    ${CMAKE_CURRENT_SOURCE_DIR}/app/QtUserPrompts.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/WallPicture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/AboutBox.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/KeltraMainWindowEdition.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/InfoOptions.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/ProgramMain.cpp
)
