# The interface's fonts come from the system's packages, and are linked into "fonts" beside the programs.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
foreach(name Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-ExtraBold.otf materialdesignicons-webfont.ttf)
    string(MAKE_C_IDENTIFIER FONT_${name} font)
    find_file(${font} ${name} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/inter inter truetype/materialdesignicons-webfont)
    file(CREATE_LINK ${${font}} ${CMAKE_BINARY_DIR}/fonts/${name} SYMBOLIC)
endforeach()
