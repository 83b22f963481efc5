#include "rows/row_extras.h"

namespace prefdeck {

const TRowTextsRef& DefaultRowTexts() {
    static const TRowTextsRef texts = std::make_shared<const TRowTexts>();
    return texts;
}

}  // namespace prefdeck
