# Gives the build tree an `assets/` beside the programs: links to the data, and the atlas made from the art.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art ${PROJECT_SOURCE_DIR}/assets/art)
set(rasters ${PROJECT_BINARY_DIR}/art)
set(atlas ${PROJECT_BINARY_DIR}/assets/atlas)

file(MAKE_DIRECTORY ${atlas})
file(GLOB shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
list(REMOVE_ITEM shipped assets/art)
foreach(entry IN LISTS shipped)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${PROJECT_BINARY_DIR}/${entry} SYMBOLIC)
endforeach()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
list(TRANSFORM names REPLACE "\\.svg$" "")
foreach(name IN LISTS names)
    # Large pictures stay files of their own.
    if(name MATCHES "^pictures/")
        set(png ${atlas}/${name}.png)
    else()
        set(png ${rasters}/${name}.png)
    endif()
    add_custom_command(OUTPUT ${png} COMMAND ${RSVG_CONVERT} -o ${png} ${art}/${name}.svg
                       DEPENDS ${art}/${name}.svg COMMENT "Drawing ${name}" VERBATIM)
    list(APPEND pngs ${png})
endforeach()

add_custom_command(OUTPUT ${atlas}/index.txt COMMAND skarnwall-atlas ${art} ${rasters} ${atlas} ${names}
                   DEPENDS skarnwall-atlas ${pngs} COMMENT "Packing the atlas" VERBATIM)
add_custom_command(OUTPUT ${atlas}/icon.png
                   COMMAND ${RSVG_CONVERT} -w 128 -h 128 -o ${atlas}/icon.png ${art}/icons/app.svg
                   DEPENDS ${art}/icons/app.svg COMMENT "Drawing the window's icon" VERBATIM)
add_custom_target(atlas ALL DEPENDS ${atlas}/index.txt ${atlas}/icon.png)
