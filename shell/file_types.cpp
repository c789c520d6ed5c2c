// Declaring the two file types: each gets every field, joins the list, and
// is registered once, by converting it to text.
#include "file_types.h"

#include "exceptions.h"

namespace FileTypes {

// Holds every declared type in declaration order. Initialize appends without clearing, so a second
// call without Reset lists each type twice.
std::vector<std::shared_ptr<FileType>> pAllFileTypes;
std::shared_ptr<FileType> pText;
std::shared_ptr<FileType> pUntitledType;

namespace {

// Throws NilObjectException carrying the given name when the pointer is empty; otherwise it
// registers the type by converting it.
void Declare(const std::shared_ptr<FileType>& type, const char* what) {
    if (!type) throw NilObjectException(what);
    type->OperatorConvert();
}

}  // namespace

// Each type is pushed onto the list before it is declared, so a registration that throws still
// leaves the type listed. Declare reads through the accessors, which return the pointers just set,
// so the nil check cannot fire here.
void Initialize() {
    pText = std::make_shared<FileType>();
    pText->Name("text");
    pText->Extensions("");
    pText->MacType("TEXT");
    pText->MacCreator("R*ch");
    pText->MimeType("");
    pText->Imported(true);
    pText->ConformsTo("");
    pAllFileTypes.push_back(pText);
    Declare(Text(), "FileTypes.Text");

    pUntitledType = std::make_shared<FileType>();
    pUntitledType->Name("");
    pUntitledType->Extensions("");
    pUntitledType->MacType("");
    pUntitledType->MacCreator("");
    pUntitledType->MimeType("");
    pUntitledType->Imported(true);
    pUntitledType->ConformsTo("");
    pAllFileTypes.push_back(pUntitledType);
    Declare(UntitledType(), "FileTypes.UntitledType");
}

std::shared_ptr<FileType> Text() {
    return pText;
}

std::shared_ptr<FileType> UntitledType() {
    return pUntitledType;
}

// Drops only this module's references; any other holder of a shared_ptr keeps its type alive.
void Reset() {
    pAllFileTypes.clear();
    pText.reset();
    pUntitledType.reset();
}

}  // namespace FileTypes
