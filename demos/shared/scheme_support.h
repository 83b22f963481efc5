#pragma once
// What the generated schemes of both programs share: the colour notation they write and the
// program entry's information box.

#include <cstdint>

#include "runtime/win_element.h"

using namespace prefdeck;

namespace prefdeck { class THIODialog; }

// Colours as the schemes write them: top byte 0xFF and a system colour index.
inline constexpr uint32_t kSchemeBtnFace = 0xFF00000F;
inline constexpr uint32_t kSchemeWindow = 0xFF000005;

inline void Place(THIWin& element, int left, int top, int width, int height) {
    element.Left = left;
    element.Top = top;
    element.Width = width;
    element.Height = height;
}

// The save prompt both programs configure: the caption, a comma, the question.
inline constexpr const char* kSchemeSaveQuestion =
    "Внимание...,Настройки изменены. \r\n Сохранить настройки?";

// The open dialog both programs use: "Open Dialog", "ini|*.ini", start folder ".", initial
// file name "nul", file and path must exist, no read-only box. Runs its initialisation.
void ConfigureOpenDialog(THIODialog& dialog);

// "/ih" as the first argument: shows the information box and answers true (the program then
// ends with exit code 0); any other command line answers false.
bool ShowInfoIfAsked(const char* commandLine);

// "/extras" as an argument of its own turns on the panel's opt-in extras (THIPrefDeck::SetExtras)
// in the schemes made after it; without it both programs are as designed.
void ReadExtrasSwitch(const char* commandLine);
bool DemoExtras();
