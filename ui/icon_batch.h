#pragma once
// Icons of a library file, taken by their index in it and appended to an image list on a worker
// thread, while the caller goes on building its windows. Extracting an icon and copying it into
// an image list take about a millisecond each; a navigator of seven sections no longer waits
// for them.

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace prefdeck {

class TIconBatch {
public:
    // Starts the worker at once (or does the work here when no thread can be started). The
    // image list is the worker's until Wait returns: nobody else may touch or draw it.
    TIconBatch(std::string library, std::vector<int> indices, int size, HIMAGELIST images);
    TIconBatch(const TIconBatch&) = delete;
    TIconBatch& operator=(const TIconBatch&) = delete;
    ~TIconBatch();

    // Waits for the worker; returns how many icons were appended, in order. Fewer than there
    // are indices when one could not go into the list: the worker stops there.
    int Wait();

private:
    static DWORD WINAPI Run(void* batch);
    void AppendAll();

    std::string Library;
    std::vector<int> Indices;
    int Size;
    HIMAGELIST Images;
    int Appended = 0;
    HANDLE Thread = nullptr;
};

// The library's icon at Index, Size x Size, or a fully transparent one when the library has
// none there, so that a list of them keeps icon i at position i; nullptr only when not even
// that could be made. The caller destroys it.
HICON ExtractLibraryIcon(const std::string& library, int index, int size);

}  // namespace prefdeck
