// File types and the framework's list of registrations; a type withdraws
// its registration when a field changes or when it ends.
#include "file_type.h"

#include <utility>

namespace {

// Never destroyed: the program's file types are globals that withdraw from it
// when they end, which may be after any function-local static has gone.
std::vector<FileTypeRegistration>& Registrations() {
    static auto* registrations = new std::vector<FileTypeRegistration>;
    return *registrations;
}

}  // namespace

const std::vector<FileTypeRegistration>& RegisteredFileTypes() {
    return Registrations();
}

FileType::~FileType() {
    Withdraw();
}

void FileType::Withdraw() {
    if (!m_registered) return;
    std::erase_if(Registrations(), [this](const FileTypeRegistration& entry) { return entry.type == this; });
    m_registered = false;
}

void FileType::Register() {
    Withdraw();
    Registrations().push_back({this, m_name, m_macCreator, m_macType, m_extensions, m_uti});
    m_registered = true;
}

std::string FileType::OperatorConvert() {
    Register();
    return m_name;
}

void FileType::Name(std::string name) {
    Withdraw();
    m_name = std::move(name);
}

void FileType::Extensions(std::string extensions) {
    Withdraw();
    m_extensions = std::move(extensions);
}

void FileType::MacType(std::string macType) {
    Withdraw();
    m_macType = std::move(macType);
}

void FileType::MacCreator(std::string macCreator) {
    Withdraw();
    m_macCreator = std::move(macCreator);
}

void FileType::MimeType(std::string mimeType) {
    Withdraw();
    m_mimeType = std::move(mimeType);
}

void FileType::Imported(bool imported) {
    Withdraw();
    m_imported = imported;
}

void FileType::ConformsTo(std::string conformsTo) {
    Withdraw();
    m_conformsTo = std::move(conformsTo);
}

void FileType::UTI(std::string uti) {
    Withdraw();
    m_uti = std::move(uti);
}
