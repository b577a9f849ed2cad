# The game finds its files beside its executable, so they all go into one folder, with a link to it in bin/.

set(home lib/veltrane)
install(TARGETS veltrane DESTINATION ${home})
install(DIRECTORY content LEVEL_EDITOR DESTINATION ${home})
install(DIRECTORY ${CMAKE_BINARY_DIR}/sounds DESTINATION ${home} FILES_MATCHING PATTERN *.wav)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/link)
file(CREATE_LINK ../${home}/veltrane ${CMAKE_BINARY_DIR}/link/veltrane SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/link/veltrane DESTINATION bin)

install(FILES packaging/veltrane.desktop DESTINATION share/applications)
install(FILES content/icons/menu/emblem.svg DESTINATION share/icons/hicolor/scalable/apps RENAME veltrane.svg)
