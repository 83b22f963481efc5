#include "ui/icon_batch.h"

#include <utility>

namespace prefdeck {

HICON ExtractLibraryIcon(const std::string& library, int index, int size) {
    HICON icon = nullptr;
    const UINT got = PrivateExtractIconsA(library.c_str(), index, size, size, &icon, nullptr, 1,
                                          LR_LOADFROMFILE);
    if (got != 0 && got != 0xFFFFFFFF && icon) return icon;
    const size_t maskBytes = static_cast<size_t>((size + 15) / 16 * 2 * size);
    std::vector<BYTE> andMask(maskBytes, 0xFF);
    std::vector<BYTE> xorMask(maskBytes, 0x00);
    return CreateIcon(GetModuleHandleA(nullptr), size, size, 1, 1, andMask.data(), xorMask.data());
}

TIconBatch::TIconBatch(std::string library, std::vector<int> indices, int size, HIMAGELIST images)
    : Library(std::move(library)), Indices(std::move(indices)), Size(size), Images(images) {
    Thread = CreateThread(nullptr, 0, &TIconBatch::Run, this, 0, nullptr);
    if (!Thread) AppendAll();
}

TIconBatch::~TIconBatch() { Wait(); }

DWORD WINAPI TIconBatch::Run(void* batch) {
    static_cast<TIconBatch*>(batch)->AppendAll();
    return 0;
}

// Each icon is copied into the list and destroyed at once.
void TIconBatch::AppendAll() {
    for (int index : Indices) {
        HICON icon = ExtractLibraryIcon(Library, index, Size);
        const int added = icon && Images ? ImageList_AddIcon(Images, icon) : -1;
        if (icon) DestroyIcon(icon);
        if (added < 0) return;
        ++Appended;
    }
}

int TIconBatch::Wait() {
    if (Thread) {
        WaitForSingleObject(Thread, INFINITE);
        CloseHandle(Thread);
        Thread = nullptr;
    }
    return Appended;
}

}  // namespace prefdeck
