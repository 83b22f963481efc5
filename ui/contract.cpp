#include "ui/contract.h"

#include <cstdio>
#include <cstdlib>

namespace prefdeck {

namespace {

void AbortOnContract(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "contract broken: %s (%s:%d)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

TContractHandler Handler = AbortOnContract;

}  // namespace

TContractHandler SetContractHandler(TContractHandler handler) {
    const TContractHandler previous = Handler;
    Handler = handler ? handler : AbortOnContract;
    return previous;
}

void ContractFailed(const char* condition, const char* file, int line) {
    Handler(condition, file, line);
}

}  // namespace prefdeck
