#include "ui/common_controls.h"

#include <windows.h>
#include <shlwapi.h>

#include <string>
#include <vector>

namespace prefdeck {

namespace {

constexpr wchar_t kAssembly[] = L"Microsoft.Windows.Common-Controls,";
constexpr wchar_t kVersion[] = L"version=\"";

int LoadedVersion() {
    HMODULE module = GetModuleHandleA("comctl32.dll");
    if (!module) return 0;
    auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetVersion")));
    if (!getVersion) return 0;
    DLLVERSIONINFO info{};
    info.cbSize = sizeof(info);
    if (FAILED(getVersion(&info))) return 0;
    return static_cast<int>(info.dwMajorVersion);
}

// Fills Buffer with what QueryActCtxW says of the context; false when it says nothing.
bool Query(HANDLE context, void* subject, ULONG what, std::vector<BYTE>& buffer) {
    SIZE_T needed = 0;
    QueryActCtxW(0, context, subject, what, nullptr, 0, &needed);
    if (needed == 0) return false;
    buffer.assign(needed, 0);
    return QueryActCtxW(0, context, subject, what, buffer.data(), needed, &needed) != FALSE;
}

// The major version of the common controls assembly the thread's activation context holds (the
// program's manifest asks for it), or 0.
int ContextVersion() {
    HANDLE context = nullptr;  // null: the process's default context
    if (!GetCurrentActCtx(&context)) return 0;
    int version = 0;
    std::vector<BYTE> buffer;
    if (Query(context, nullptr, ActivationContextDetailedInformation, buffer)) {
        const DWORD count =
            reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(buffer.data())->ulAssemblyCount;
        for (DWORD index = 1; index <= count && version == 0; ++index) {
            std::vector<BYTE> assembly;
            if (!Query(context, &index, AssemblyDetailedInformationInActivationContext, assembly))
                continue;
            const auto* info =
                reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(assembly.data());
            if (!info->lpAssemblyEncodedAssemblyIdentity) continue;
            const std::wstring identity = info->lpAssemblyEncodedAssemblyIdentity;
            const size_t at = identity.find(kVersion);
            if (identity.rfind(kAssembly, 0) != 0 || at == std::wstring::npos) continue;
            version = _wtoi(identity.c_str() + at + wcslen(kVersion));
        }
    }
    if (context) ReleaseActCtx(context);
    return version;
}

}  // namespace

// DllGetVersion first; Wine's comctl32 reports 5.81 there whichever version it acts as, so the
// activation context, which decides which controls the windows get, has the last word.
int CommonControlsVersion() {
    const int loaded = LoadedVersion();
    if (loaded >= 6) return loaded;
    const int selected = ContextVersion();
    return selected > loaded && loaded > 0 ? selected : loaded;
}

}  // namespace prefdeck
