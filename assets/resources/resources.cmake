# The program's own pictures (character strips, winner and dialog pictures), drawn by the
# generator at build time and compiled into the program as Qt resources, read as
# ":/characters/G1Blink.png" and so on. The generator draws the set its catalogue names; this
# list must name the same files, or the resource compiler misses the ones left out.
set(darivo_resource_dir ${CMAKE_BINARY_DIR}/resources)
set(darivo_resource_files
  characters/G1Blink.png characters/G1Look.png characters/G1Talk1.png characters/G1Drown.png
  characters/Fish4.png
  characters/G2Blink.png characters/G2Red.png characters/G2Static.png
  characters/G3Look.png characters/G3Fear.png characters/G3Smash.png
  characters/G4Blink.png characters/G4Toilet.png characters/G4Vanish.png characters/G4Talk.png
  characters/G5Blink.png characters/G5Look.png characters/G5Fall.png characters/G5Up.png
  characters/G5Expl.png
  profiles/G1Smile.png profiles/G2Salute.png profiles/G3Growl.png profiles/G4Talk.png
  profiles/G5Glance.png
  profiles/Ship1.png profiles/Ship2.png profiles/Ship3.png profiles/Ship4.png profiles/Ship5.png
  profiles/Saying.png profiles/NewPlayers.png
  winner/Player1.png winner/Player2.png winner/Player3.png winner/Player4.png winner/Player5.png
)
# Beside each picture the generator draws its 2x and 3x variants ("characters/G1Blink@2x.png"),
# the same drawing at two and three times the size, for screens that show the program enlarged.
set(darivo_resource_scales 2 3)
set(darivo_resource_variants)
foreach(file ${darivo_resource_files})
  string(REGEX REPLACE "\\.png$" "" stem ${file})
  foreach(scale ${darivo_resource_scales})
    list(APPEND darivo_resource_variants ${stem}@${scale}x.png)
  endforeach()
endforeach()
list(APPEND darivo_resource_files ${darivo_resource_variants})
list(TRANSFORM darivo_resource_files PREPEND ${darivo_resource_dir}/ OUTPUT_VARIABLE darivo_resource_paths)

add_custom_command(
  OUTPUT ${darivo_resource_paths}
  COMMAND darivo-assetgen --resources ${darivo_resource_dir}
  DEPENDS darivo-assetgen
  COMMENT "Drawing the program's own pictures into ${darivo_resource_dir}"
  VERBATIM
)
set_source_files_properties(${darivo_resource_paths} PROPERTIES GENERATED TRUE)

# A static library needs a source of its own; the pictures travel in the object library
# qt_add_resources attaches, which every target linking darivo_resources links in whole, so
# the resources register themselves without a Q_INIT_RESOURCE call.
set(darivo_resources_anchor ${CMAKE_CURRENT_BINARY_DIR}/darivo_resources_anchor.cpp)
file(CONFIGURE OUTPUT ${darivo_resources_anchor}
  CONTENT "// The program's pictures live in the resource objects linked with this library.\n")
add_library(darivo_resources STATIC ${darivo_resources_anchor})
target_link_libraries(darivo_resources PUBLIC Qt6::Core)
qt_add_resources(darivo_resources "darivo_resources"
  PREFIX "/"
  BASE ${darivo_resource_dir}
  FILES ${darivo_resource_paths}
)

# The program's icon at every size the desktop asks for, drawn by the generator at each size.
# The window takes them from the resources ("/icons/48.png"); the install puts the same files
# in the hicolor theme. The sizes are the generator's kProgramIconSizes.
set(darivo_icon_paths)
foreach(size ${DARIVO_ICON_SIZES})
  list(APPEND darivo_icon_paths ${DARIVO_ICON_DIR}/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${darivo_icon_paths}
  COMMAND darivo-assetgen --icons ${DARIVO_ICON_DIR}
  DEPENDS darivo-assetgen
  COMMENT "Drawing the program's icon into ${DARIVO_ICON_DIR}"
  VERBATIM
)
set_source_files_properties(${darivo_icon_paths} PROPERTIES GENERATED TRUE)
qt_add_resources(darivo_resources "darivo_icons"
  PREFIX "/icons"
  BASE ${DARIVO_ICON_DIR}
  FILES ${darivo_icon_paths}
)
