// The X clipboard and the PRIMARY selection held by another client, as
// another application holds them after a copy or a selection: xclip owns the
// selection and answers the application's requests for it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMimeData;

enum class XSelection { Clipboard, Primary };

// What the selection offers when the application asks.
enum class Offer {
    Nothing,      // no owner at all, as on a fresh display
    EmptyText,    // an owner whose text is empty
    PictureOnly,  // an owner offering image/png and no text
};

class SelectionOwner {
public:
    explicit SelectionOwner(XSelection selection);
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // Each returns once the application sees the new offer.
    void Put(Offer offer);
    void PutText(const QByteArray& utf8);

private:
    void Own(const QStringList& target, const QByteArray& data, const std::function<bool(const QMimeData&)>& offered);
    void GiveUp();
    bool ApplicationSees(const std::function<bool(const QMimeData&)>& offered) const;

    XSelection m_selection;
    std::unique_ptr<QProcess> m_owner;
};
