# Files of core/climate
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/climate/ClimateFile.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/climate/ClimateRange.cpp
)
