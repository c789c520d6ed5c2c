// xclip in the foreground owns the selection for as long as it runs.
#include "x_selection.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

namespace {

// Ten seconds for the application to see a new owner, or to see that there is none.
constexpr int kOfferDeadlineMs = 10000;

// Qt's Selection mode is the X PRIMARY selection.
QClipboard::Mode ModeOf(XSelection selection) {
    return selection == XSelection::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

QString NameOf(XSelection selection) {
    return selection == XSelection::Clipboard ? "clipboard" : "primary";
}

// A 2 by 2 red PNG built in memory, so that the PictureOnly offer carries image data but no text.
QByteArray PngPicture() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

}  // namespace

SelectionOwner::SelectionOwner(XSelection selection) : m_selection(selection) {}

// Ends any xclip still running, so the selection is released when the owner goes out of scope.
SelectionOwner::~SelectionOwner() {
    GiveUp();
}

void SelectionOwner::Put(Offer offer) {
    switch (offer) {
        case Offer::Nothing: {
            // Ending xclip alone is not enough, because the application itself may own the
            // selection.
            GiveUp();
            // The application owns a selection itself after selecting or copying text.
            QGuiApplication::clipboard()->clear(ModeOf(m_selection));
            // No formats at all is how the application sees a selection that nobody owns.
            const auto noOwner = [](const QMimeData& data) { return data.formats().isEmpty(); };
            EXPECT_TRUE(QTest::qWaitFor([this, noOwner] { return ApplicationSees(noOwner); }, kOfferDeadlineMs))
                << NameOf(m_selection).toStdString() << " still has an owner";
            return;
        }
        // An owner that offers zero bytes; the check in PutText then passes only when the
        // application sees text and that text is empty.
        case Offer::EmptyText: PutText({}); return;
        case Offer::PictureOnly:
            // With -t, xclip offers the bytes under image/png only, so the application must see
            // the picture and no text.
            Own({"-t", "image/png"}, PngPicture(),
                [](const QMimeData& data) { return data.hasFormat("image/png") && !data.hasText(); });
            return;
    }
}

void SelectionOwner::PutText(const QByteArray& utf8) {
    // The offer counts as seen only when the text the application reads converts back to exactly
    // the bytes given.
    Own({}, utf8, [utf8](const QMimeData& data) { return data.hasText() && data.text().toUtf8() == utf8; });
}

// A new owner is seen by the application only once the window system has
// told it of the change; until then it would ask with what it knew before.
void SelectionOwner::Own(const QStringList& target, const QByteArray& data,
                         const std::function<bool(const QMimeData&)>& offered) {
    // The previous owner is ended first, so at most one xclip owned by this object holds the
    // selection at a time.
    GiveUp();
    m_owner = std::make_unique<QProcess>();
    m_owner->setStandardOutputFile(QProcess::nullDevice());
    m_owner->setStandardErrorFile(QProcess::nullDevice());
    // The target sits between the selection and -i; for PictureOnly on the clipboard this runs
    // "xclip -quiet -selection clipboard -t image/png -i".
    m_owner->start("xclip", QStringList{"-quiet", "-selection", NameOf(m_selection)} + target + QStringList{"-i"});
    ASSERT_TRUE(m_owner->waitForStarted()) << "xclip: " << m_owner->errorString().toStdString();
    m_owner->write(data);
    // Closing standard input ends xclip's input, after which it takes the selection.
    m_owner->closeWriteChannel();
    EXPECT_TRUE(QTest::qWaitFor([this, offered] { return ApplicationSees(offered); }, kOfferDeadlineMs))
        << "the application does not see the offer on the " << NameOf(m_selection).toStdString();
}

void SelectionOwner::GiveUp() {
    // Does nothing when no xclip runs, so calling it again, as Put and the destructor may, is
    // harmless.
    if (!m_owner) return;
    m_owner->terminate();
    // Waited for, so that the selection is released before the next owner starts or the next check
    // runs.
    m_owner->waitForFinished();
    m_owner.reset();
}

bool SelectionOwner::ApplicationSees(const std::function<bool(const QMimeData&)>& offered) const {
    // A null answer counts as not seen, just as a failing check does.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(ModeOf(m_selection));
    return data != nullptr && offered(*data);
}
