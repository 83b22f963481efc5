#include "ui/date_time_text.h"

namespace prefdeck {

namespace {

void AppendNumber(std::string& out, unsigned value, size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

}  // namespace

std::string FormatDateTime(const TDateTimeRec& value, std::string_view picture) {
    std::string out;
    size_t i = 0;
    while (i < picture.size()) {
        char c = picture[i];
        if (c == '\'') {
            ++i;
            while (i < picture.size()) {
                if (picture[i] == '\'') {
                    if (i + 1 < picture.size() && picture[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += picture[i++];
            }
            continue;
        }
        size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c)
            ++run;
        size_t pad = run >= 2 ? 2 : 1;
        switch (c) {
        case 'd': AppendNumber(out, value.Day, pad); break;
        case 'M': AppendNumber(out, value.Month, pad); break;
        case 'H': AppendNumber(out, value.Hour, pad); break;
        case 'm': AppendNumber(out, value.Minute, pad); break;
        case 's': AppendNumber(out, value.Second, pad); break;
        case 'y':
            if (run >= 3)
                AppendNumber(out, value.Year, 4);
            else
                AppendNumber(out, value.Year % 100, 2);
            break;
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace prefdeck
