#pragma once
// Contract checks: a call that can only be a programming error (a control used before it has
// its window, an editor kind without its operations) fails loudly where the check is compiled in
// (PD_CONTRACTS, on in this tree's builds and so in every test) instead of silently doing
// nothing. Where it is compiled out, the code after the check takes its quiet way out as before.

namespace prefdeck {

// Called with the failed condition and where it stands. The default handler prints them and
// aborts; the GUI tests install one that fails the running test.
using TContractHandler = void (*)(const char* condition, const char* file, int line);
// Installs Handler (null: the default) and returns the previous one.
TContractHandler SetContractHandler(TContractHandler handler);
void ContractFailed(const char* condition, const char* file, int line);

}  // namespace prefdeck

#if defined(PD_CONTRACTS) && PD_CONTRACTS
#define PD_ASSERT(condition) \
    ((condition) ? void(0) : ::prefdeck::ContractFailed(#condition, __FILE__, __LINE__))
#else
#define PD_ASSERT(condition) void(0)
#endif
