# Files of core/model
list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/model/Defaults.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/model/DataFile.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/model/Plausibility.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/model/RunChecks.cpp
)
