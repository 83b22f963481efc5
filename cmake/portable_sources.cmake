# Sources that use no Win32 at all. They are built natively too, for the fast sanitizer tests,
# and must never include <windows.h>. One file a line.
set(PD_PORTABLE_SOURCES
    rows/value_text.cpp
    rows/color_text.cpp
    rows/font_text.cpp
    rows/scramble.cpp
    rows/prop_line.cpp
    rows/value_types.cpp
    rows/row_glyph.cpp
    panel/row_plan.cpp
    panel/section_list.cpp
    ui/dock_layout.cpp
    ui/str_list.cpp
    ui/ini_text.cpp
    ui/numbers.cpp
    ui/date_time_text.cpp
    panel/path_rule.cpp
    editors/number_text.cpp
    runtime/command_line.cpp
    runtime/data.cpp
    runtime/points.cpp
    runtime/element.cpp
    runtime/named_events.cpp
    runtime/as_event.cpp
    runtime/debug_format.cpp
)
