# Files of core/session
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/session/EditionRules.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/session/FileNames.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/session/SafeSave.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/session/OutputStream.cpp
)
