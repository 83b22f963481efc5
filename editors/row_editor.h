#pragma once
// The common base of the value editors. An editor is bound to at most one row at a time and
// never owns it; the panel's active editor slots own the editors.

class TValueBox;
struct TValRec;

class TRowEditor {
public:
    TRowEditor() = default;
    TRowEditor(const TRowEditor&) = delete;
    TRowEditor& operator=(const TRowEditor&) = delete;
    // NOTE: the bound row may already be destroyed when an editor is released (a load destroys
    // the rows first), so destructors touch controls only through weak references.
    virtual ~TRowEditor() = default;

protected:
    void Bind(TValueBox& row);

    TValRec* Def = nullptr;   // the bound row's record (TValueBox::Rec)
    TValueBox* Row = nullptr;
};
