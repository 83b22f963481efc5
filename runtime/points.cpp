/*
 * Pushes and pulls values between elements: Fire hands a fresh copy of the data to each linked
 * handler in turn, FireStr and FireInt wrap their value first, and the Read functions choose
 * between a source, incoming data and a fallback.
 */
#include "runtime/points.h"

namespace prefdeck {

void TWorkPoint::Call(TData& data) const {
    if (Proc) Proc(data, Index);
}

void TEventPoint::Link(TWorkPoint target) {
    // A target without a handler is dropped, so IsLinked and LinkCount reflect only callable
    // receivers.
    if (target.IsSet()) Targets.push_back(std::move(target));
}

void TEventPoint::Fire() const { Fire(TData{}); }

// Iterates over a snapshot: a receiver may link or unlink points of this one while it runs.
void TEventPoint::Fire(const TData& data) const {
    std::vector<TWorkPoint> targets = Targets;
    for (const TWorkPoint& t : targets) {
        TData copy = data;
        t.Call(copy);
    }
}

void TEventPoint::FireStr(std::string text) const { Fire(TData::String(std::move(text))); }

void TEventPoint::FireInt(int32_t value) const { Fire(TData::Integer(value)); }

TData TDataPoint::Read() const { return Source ? Source() : TData{}; }

std::string ReadString(const TDataPoint& point, TData& incoming, const std::string& property) {
    if (point.IsLinked()) return point.Read().ToText();
    if (!property.empty() || incoming.IsEmpty()) return property;
    std::string text = incoming.ToText();
    incoming.Clear();
    return text;
}

int32_t ReadInteger(const TDataPoint& point, TData& incoming, int32_t fallback) {
    if (point.IsLinked()) return point.Read().ToInt();
    // Incoming data beats the fallback here, unlike in ReadString: incoming 7 with fallback 5
    // gives 7.
    if (incoming.IsEmpty()) return fallback;
    int32_t value = incoming.ToInt();
    incoming.Clear();
    return value;
}

}  // namespace prefdeck
