# The game finds its assets from where its program lies, so it runs from any prefix.
install(TARGETS brackwell brackwell-server DESTINATION bin)
install(DIRECTORY ${BRACKWELL_ASSETS}/ DESTINATION share/brackwell
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES packaging/brackwell.desktop DESTINATION share/applications)
install(FILES ${BRACKWELL_ASSETS}/resources/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brackwell.png)
install(FILES README.md DESTINATION share/doc/brackwell)
# Copied from the fonts' packages into the project, since small Debian systems drop /usr/share/doc.
install(FILES packaging/Cabin.licence packaging/Vollkorn.licence DESTINATION share/doc/brackwell)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brackwell)
set(CPACK_PACKAGE_CONTACT "The Brackwell developers")
set(CPACK_PACKAGE_DESCRIPTION
    "Take cards one rank above or below the dock card, past locks, frogs and bombs,
through the fourteen episodes of an illustrated book.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded or run rather than linked, so the scan above misses them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, libcurl4, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
