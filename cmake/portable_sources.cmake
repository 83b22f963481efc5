# Sources that use no Win32 at all. They are built natively too, for the fast sanitizer tests,
# and must never include <windows.h>. One file a line.
set(PD_PORTABLE_SOURCES
    rows/value_text.cpp
    rows/color_text.cpp
    rows/font_text.cpp
    rows/scramble.cpp
)
