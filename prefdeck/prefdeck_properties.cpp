// The panel's properties by name. One line per property; a property the panel gains is one
// more line in the table.
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "panel/pref_deck.h"
#include "prefdeck/prefdeck_properties.h"

namespace prefdeck {

namespace {

using TMember = std::variant<bool THIPrefDeck::*, int THIPrefDeck::*, uint32_t THIPrefDeck::*,
                             std::string THIPrefDeck::*>;

struct TProperty {
    std::string_view Name;
    TMember Member;
};

const TProperty kProperties[] = {
    {"Captions", &THIPrefDeck::Captions},
    {"ShowHeader", &THIPrefDeck::ShowHeader},
    {"ShowHelp", &THIPrefDeck::ShowHelp},
    {"PropertyList", &THIPrefDeck::PropertyList},
    {"LineColor", &THIPrefDeck::LineColor},
    {"HeaderHeight", &THIPrefDeck::HeaderHeight},
    {"RowColor", &THIPrefDeck::RowColor},
    {"GroupColor", &THIPrefDeck::GroupColor},
    {"RowHeight", &THIPrefDeck::RowHeight},
    {"HelpColor", &THIPrefDeck::HelpColor},
    {"HelpHeight", &THIPrefDeck::HelpHeight},
    {"HeaderColor", &THIPrefDeck::HeaderColor},
    {"GroupFontColor", &THIPrefDeck::GroupFontColor},
    {"FlatMode", &THIPrefDeck::FlatMode},
    {"NameWidth", &THIPrefDeck::NameWidth},
    {"Resizable", &THIPrefDeck::Resizable},
    {"FileName", &THIPrefDeck::FileName},
    {"Section", &THIPrefDeck::Section},
    {"GradientHeader", &THIPrefDeck::GradientHeader},
    {"SectionList", &THIPrefDeck::SectionList},
    {"ShowSections", &THIPrefDeck::ShowSections},
    {"SectionsWidth", &THIPrefDeck::SectionsWidth},
    {"SaveQuestion", &THIPrefDeck::SaveQuestion},
    {"ScrambleKey", &THIPrefDeck::ScrambleKey},
    {"KeyboardNavigation", &THIPrefDeck::KeyboardNavigation},
    {"ShowFilter", &THIPrefDeck::ShowFilter},
    {"OneClickEdit", &THIPrefDeck::OneClickEdit},
    {"EscapeCloses", &THIPrefDeck::EscapeCloses},
    {"ScrollCloses", &THIPrefDeck::ScrollCloses},
    {"ListArrowsMove", &THIPrefDeck::ListArrowsMove},
    {"KeyboardEditors", &THIPrefDeck::KeyboardEditors},
    {"CaretStays", &THIPrefDeck::CaretStays},
    {"TypedPaths", &THIPrefDeck::TypedPaths},
    {"ListWindowButtons", &THIPrefDeck::ListWindowButtons},
    {"FilterUnfolds", &THIPrefDeck::FilterUnfolds},
    {"FocusOnTab", &THIPrefDeck::FocusOnTab},
    {"ModernLooks", &THIPrefDeck::ModernLooks},
    {"ListMark", &THIPrefDeck::ListMark},
    {"ListWindowTitle", &THIPrefDeck::ListWindowTitle},
    {"FileDialogTitle", &THIPrefDeck::FileDialogTitle},
    {"NumberRefused", &THIPrefDeck::NumberRefused},
    {"FilterCue", &THIPrefDeck::FilterCue},
    {"NothingMatches", &THIPrefDeck::NothingMatches},
    {"SectionListIncomplete", &THIPrefDeck::SectionListIncomplete},
    {"SectionTooLarge", &THIPrefDeck::SectionTooLarge},
    {"SectionError", &THIPrefDeck::SectionError},
    {"MarkChanges", &THIPrefDeck::MarkChanges},
    {"UndoEdits", &THIPrefDeck::UndoEdits},
    {"DefaultsFile", &THIPrefDeck::DefaultsFile},
    {"WatchFile", &THIPrefDeck::WatchFile},
    {"DiskValuesText", &THIPrefDeck::DiskValuesText},
    {"DiskRowsText", &THIPrefDeck::DiskRowsText},
    {"DiskGoneText", &THIPrefDeck::DiskGoneText},
    {"FindAllSections", &THIPrefDeck::FindAllSections},
    {"FindCue", &THIPrefDeck::FindCue},
    {"FindWrapped", &THIPrefDeck::FindWrapped},
    {"FindWrappedBack", &THIPrefDeck::FindWrappedBack},
    {"FindNothing", &THIPrefDeck::FindNothing},
    {"Color", static_cast<uint32_t THIPrefDeck::*>(&THIPrefDeck::Color)},
};

// The value converted to the member's type, when it has a fitting kind.
template <class T>
bool Convert(const TPrefDeckValue& value, T& out) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        if (const T* v = std::get_if<T>(&value)) {
            out = *v;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, int>) {
        if (const int32_t* v = std::get_if<int32_t>(&value)) {
            out = *v;
            return true;
        }
        if (const uint32_t* v = std::get_if<uint32_t>(&value); v && *v <= INT32_MAX) {
            out = static_cast<int>(*v);
            return true;
        }
        return false;
    } else {
        // Colours: the bits of either integer kind.
        if (const uint32_t* v = std::get_if<uint32_t>(&value)) {
            out = *v;
            return true;
        }
        if (const int32_t* v = std::get_if<int32_t>(&value)) {
            out = static_cast<uint32_t>(*v);
            return true;
        }
        return false;
    }
}

}  // namespace

bool SetPrefDeckProperty(THIPrefDeck* deck, const std::string& property,
                         const TPrefDeckValue& value) {
    for (const TProperty& entry : kProperties) {
        if (entry.Name != property) continue;
        return std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(std::declval<THIPrefDeck&>().*member)>;
                T converted{};
                if (!Convert(value, converted)) return false;
                if (deck) deck->*member = std::move(converted);
                return true;
            },
            entry.Member);
    }
    return false;
}

}  // namespace prefdeck
