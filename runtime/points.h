#pragma once
// The three kinds of points that link elements: work points receive a value, event points send
// one to the work points linked to them, data points are read for a value on demand.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/data.h"

namespace prefdeck {

// A work point: the receiver's handler and the index it was registered under, so that one
// handler can serve several points. The handler may consume the data (leave it empty).
struct TWorkPoint {
    std::function<void(TData& data, int index)> Proc;
    int Index = 0;

    bool IsSet() const { return static_cast<bool>(Proc); }
    void Call(TData& data) const;
};

// An event point sends to every linked work point, in link order; each receiver gets its own
// copy of the value, so what one consumes the next still sees.
class TEventPoint {
public:
    void Link(TWorkPoint target);
    void Unlink() { Targets.clear(); }
    bool IsLinked() const { return !Targets.empty(); }
    size_t LinkCount() const { return Targets.size(); }

    void Fire() const;
    void Fire(const TData& data) const;
    void FireStr(std::string text) const;
    void FireInt(int32_t value) const;

private:
    std::vector<TWorkPoint> Targets;
};

// A data point reads its value from a source linked after construction (another element's
// "current text", a variable, ...). Unlinked, it yields the empty value.
class TDataPoint {
public:
    using TSource = std::function<TData()>;

    void Link(TSource source) { Source = std::move(source); }
    void Unlink() { Source = nullptr; }
    bool IsLinked() const { return static_cast<bool>(Source); }
    TData Read() const;

private:
    TSource Source;
};

// The one rule for reading a text through a data point with its property as fallback: a linked
// point supplies the value (its text form); otherwise Property is used when it is not empty or
// when no data came with the work point; otherwise the text form of Incoming is used and
// Incoming is consumed (left empty).
std::string ReadString(const TDataPoint& point, TData& incoming, const std::string& property);

// The same rule for integers: a linked point supplies its value (TData::ToInt); otherwise data
// that came with the work point is used and consumed; otherwise Fallback.
int32_t ReadInteger(const TDataPoint& point, TData& incoming, int32_t fallback);

}  // namespace prefdeck
