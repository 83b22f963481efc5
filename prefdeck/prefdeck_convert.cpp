#include "prefdeck/prefdeck_convert.h"

#include "rows/font_text.h"

namespace prefdeck {

TPrefDeckFont PublicFont(const TFontRec& font) {
    return TPrefDeckFont{font.Name, font.Size, font.Style, font.Color, font.CharSet};
}

TFontRec LibraryFont(const TPrefDeckFont& font) {
    return TFontRec{font.Name, font.Size, font.Style, font.Color, font.CharSet};
}

TPrefDeckData PublicData(const TData& value) {
    switch (value.Type()) {
    case TDataType::Null: return TPrefDeckData();
    case TDataType::Int: return TPrefDeckData::Integer(value.AsInt());
    case TDataType::Str: return TPrefDeckData::String(value.AsStr());
    case TDataType::Real: return TPrefDeckData::Real(value.AsReal());
    case TDataType::Font: return TPrefDeckData::Font(PublicFont(*value.AsFont()));
    }
    return TPrefDeckData();
}

TPrefDeckSaveResult PublicSaveResult(const TSaveResult& result) {
    TPrefDeckSaveStatus status = TPrefDeckSaveStatus::IoError;
    switch (result.Status) {
    case TSaveStatus::Saved: status = TPrefDeckSaveStatus::Saved; break;
    case TSaveStatus::NothingToSave: status = TPrefDeckSaveStatus::NothingToSave; break;
    case TSaveStatus::ReadOnly: status = TPrefDeckSaveStatus::ReadOnly; break;
    case TSaveStatus::RefusedEncoding: status = TPrefDeckSaveStatus::RefusedEncoding; break;
    case TSaveStatus::TooLarge: status = TPrefDeckSaveStatus::TooLarge; break;
    case TSaveStatus::NotReadable: status = TPrefDeckSaveStatus::NotReadable; break;
    case TSaveStatus::IoError: status = TPrefDeckSaveStatus::IoError; break;
    }
    return TPrefDeckSaveResult{status, result.ConflictNoted, result.Text};
}

std::string ChangeText(const TData& value) {
    if (const TFontRec* font = value.AsFont()) return WrittenFontText(*font);
    return value.ToText();
}

}  // namespace prefdeck
