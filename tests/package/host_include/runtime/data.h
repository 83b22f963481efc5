#pragma once
// The host program's own header of this name: the library's public headers must never pick it
// up instead of one of their own.

struct THostRecord {
    int Value = 7;
};
