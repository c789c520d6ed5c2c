// Declared file types: the fields of a type and its registration with the framework.
#pragma once

#include <string>
#include <vector>

class FileType {
public:
    FileType() = default;
    ~FileType();
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;

    // Fields; each setter first withdraws the type's registration.
    const std::string& Name() const { return m_name; }
    void Name(std::string name);
    const std::string& Extensions() const { return m_extensions; }
    void Extensions(std::string extensions);
    const std::string& MacType() const { return m_macType; }
    void MacType(std::string macType);
    const std::string& MacCreator() const { return m_macCreator; }
    void MacCreator(std::string macCreator);
    const std::string& MimeType() const { return m_mimeType; }
    void MimeType(std::string mimeType);
    bool Imported() const { return m_imported; }
    void Imported(bool imported);
    const std::string& ConformsTo() const { return m_conformsTo; }
    void ConformsTo(std::string conformsTo);
    const std::string& UTI() const { return m_uti; }
    void UTI(std::string uti);

    // Registers the type with the framework, replacing an earlier registration.
    void Register();
    bool IsRegistered() const { return m_registered; }

    // The type as text: registers it and yields its name.
    std::string OperatorConvert();

private:
    void Withdraw();

    std::string m_name;
    std::string m_extensions;
    std::string m_macType;
    std::string m_macCreator;
    std::string m_mimeType;
    bool m_imported = false;
    std::string m_conformsTo;
    std::string m_uti;
    bool m_registered = false;
};

// What the framework holds for one registered type; this platform keeps the
// declarations and does nothing else with them.
struct FileTypeRegistration {
    const FileType* type;
    std::string name;
    std::string macCreator;
    std::string macType;
    std::string extensions;
    std::string uti;
};

// The registrations in force, oldest first.
const std::vector<FileTypeRegistration>& RegisteredFileTypes();
