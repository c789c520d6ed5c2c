// One soak run: fresh windows, real input through QTest for each event (the
// window manager's minimising through the X server), and the invariant
// checks, once right after the input and once more after the event loop has
// delivered what the input queued (activation, deletions).
#include "soak_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "about_wnd.h"
#include "alert.h"
#include "calculation.h"
#include "control_wnd.h"
#include "globals.h"
#include "implicit_window.h"
#include "menu.h"
#include "message_box_watch.h"
#include "message_dialog.h"
#include "pictures.h"
#include "qwindow.h"
#include "text_routes.h"
#include "window_manager_view.h"
#include "x_input.h"

namespace {

// Names under which GetImplicitWindow finds the three windows of the program.
constexpr const char* kMainName = "ControlWnd.ControlWnd";
constexpr const char* kAboutName = "AboutWnd.AboutWnd";
// The information window is found by this name; the title below is used to count its visible
// copies among all top-level widgets.
constexpr const char* kInformationName = "Qwindow.Qwindow";
constexpr const char* kInformationTitle = "t-test Information";
// A presented message that starts with this text counts as a handler that raised, in CheckSettled.
constexpr const char* kHandlerReport = "An unhandled ";

// The mean and SD entries, and what their key filter lets through: '-' to '9',
// backspace and tab.
constexpr std::array<const char*, 4> kFilteredFields = {"m1fld", "sd1fld", "m2fld", "sd2fld"};
// CheckFilteredFields rejects a field holding any character outside this set; an empty field
// always passes.
constexpr std::string_view kFilterTakes = "-./0123456789\b\t";

// Long enough for a window manager under load; spent only when an invariant breaks.
constexpr int kActivationWaitMs = 5000;

// The result fields first, in the order their texts are compared, then their captions.
constexpr std::array<const char*, 6> kResultControls = {"dfFld", "tfld", "pfld", "dfText", "ttext", "dtail"};

// Snapshot of the result area: the three result texts, and visibility and enabling of all six
// kResultControls, each index matching that array.
struct ResultState {
    std::array<std::string, 3> texts;
    std::array<bool, 6> visible;
    std::array<bool, 6> enabled;

    // Defaulted equality compares all three arrays, so any one changed text or flag makes two
    // snapshots differ.
    bool operator==(const ResultState&) const = default;
};

// Builds one line of each control's name, its text for the first three only, then shown or hidden
// and enabled or disabled.
std::string DescribeResults(const ResultState& state) {
    std::string text;
    for (std::size_t i = 0; i < kResultControls.size(); ++i) {
        text += std::string(i == 0 ? "" : ", ") + kResultControls[i];
        if (i < state.texts.size()) text += " \"" + state.texts[i] + "\"";
        text += state.visible[i] ? " shown" : " hidden";
        text += state.enabled[i] ? " enabled" : " disabled";
    }
    return text;
}

// What one press of "Calculate" saw, from the press to the end of its handler.
struct CalculationPress {
    // The seven entry texts at the moment of the press, replayed through Calculate in CheckPress.
    Entries entries;
    // Globals::btn at the press, so the expected result uses the test chosen then.
    std::int64_t btn;
    ResultState before;
    // Indices into m_messages: the messages between these two were shown by this press.
    std::size_t messagesBefore;
    ResultState after{};
    std::size_t messagesAfter = 0;
};

// The first invariant found broken, and what was seen.
struct Broken {
    std::string invariant;
    std::string detail;
};

// Saves four globals on construction and writes them back on destruction, so code run in its scope
// cannot leave them changed; copying is deleted so the restore happens once.
struct SavedGlobals {
    SavedGlobals() : btn(Globals::btn), t(Globals::t), k1(Globals::k1), p(Globals::p) {}
    ~SavedGlobals() {
        Globals::btn = btn;
        Globals::t = t;
        Globals::k1 = k1;
        Globals::p = p;
    }
    SavedGlobals(const SavedGlobals&) = delete;
    SavedGlobals& operator=(const SavedGlobals&) = delete;

    std::int64_t btn;
    double t;
    std::int64_t k1;
    double p;
};

// Every session starts with the four globals at zero, whatever the previous replay left.
void ResetGlobals() {
    Globals::btn = 0;
    Globals::t = 0;
    Globals::k1 = 0;
    Globals::p = 0;
}

// The menu bar object outlives the windows; its items' enabling goes back to
// what the first run found, so that every replay starts alike.
void RestoreMenuEnabling() {
    // Captured on the first call only: a walk from Menu() over all children, pairing each item
    // with its enabling then. Since each item is restored on its own, the order of the walk does
    // not matter.
    static const std::vector<std::pair<std::shared_ptr<MenuItem>, bool>> initial = [] {
        std::vector<std::pair<std::shared_ptr<MenuItem>, bool>> items;
        std::vector<std::shared_ptr<MenuItem>> pending = {Menu()};
        while (!pending.empty()) {
            const std::shared_ptr<MenuItem> item = pending.back();
            pending.pop_back();
            items.emplace_back(item, item->Enabled());
            for (const auto& child : item->Children()) pending.push_back(child);
        }
        return items;
    }();
    // Later calls set each item back to its captured state.
    for (const auto& [item, enabled] : initial) item->Enabled(enabled);
}

// Scales per mille to pixels and clamps into the widget: for a width of 80, 500 gives 40 and 999
// gives 79. A widget 0 wide gives 0.
QPoint PointIn(const QWidget& widget, int xPerMille, int yPerMille) {
    const int x = std::clamp(widget.width() * xPerMille / 1000, 0, std::max(widget.width() - 1, 0));
    const int y = std::clamp(widget.height() * yPerMille / 1000, 0, std::max(widget.height() - 1, 0));
    return {x, y};
}

// A stroke with text goes through sendKeyEvent so the widget receives exactly that text, such as
// "a" with Qt::Key_A; one without text lets keyClick fill in what Qt derives.
void Send(QWidget& widget, const KeyStroke& stroke) {
    if (stroke.text.empty())
        QTest::keyClick(&widget, stroke.key, stroke.modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, &widget, stroke.key, QString::fromStdString(stroke.text), stroke.modifiers);
}

// Clicks into the widget as a user does to give it the keyboard focus.
void Focus(QWidget& widget) {
    // A widget that already has the focus gets no extra click.
    if (widget.hasFocus()) return;
    // The click goes to 90 percent of the width, at mid height, of the widget EventTarget returns.
    QWidget& target = EventTarget(widget);
    QTest::mouseClick(&target, Qt::LeftButton, {}, PointIn(target, 900, 500));
}

// With no content neither the clipboard nor the selection keeps an owner. The
// offscreen platform has no selection, and warns of data set on one.
void Offer(const std::optional<std::string>& content) {
    // Each mode is set or cleared alike, so the clipboard and the selection always agree.
    QClipboard& clipboard = *QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        // Skipping the selection where the platform has none avoids the warning noted above.
        if (mode == QClipboard::Selection && !clipboard.supportsSelection()) continue;
        if (content)
            clipboard.setText(QString::fromStdString(*content), mode);
        else
            clipboard.clear(mode);
    }
}

// The offscreen platform activates a window the moment it is asked to; under
// a window manager the activation arrives later, so a state it would end is
// waited out, for a bounded time, before it counts.
bool HoldsOnceActivationArrives(const std::function<bool()>& holds) {
    // A state that already holds counts at once; offscreen it fails at once, as no activation is
    // still coming.
    if (holds()) return true;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    // Otherwise qWaitFor runs the event loop and polls until the state holds or kActivationWaitMs
    // passes.
    return QTest::qWaitFor(holds, kActivationWaitMs);
}

// Counts every visible top-level widget titled as the information window, so a second copy is
// counted too.
int VisibleInformationWindows() {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == kInformationTitle) ++count;
    return count;
}

// One replay from fresh windows. Messages the program would show reach Present instead, presses of
// Calculate are recorded by signal connections, and each check reports through Note, which keeps
// only the first broken invariant.
class SoakSession {
public:
    SoakSession();
    ~SoakSession();
    SoakSession(const SoakSession&) = delete;
    SoakSession& operator=(const SoakSession&) = delete;

    std::optional<SoakFailure> Play(const std::vector<SoakEvent>& events,
                                    const std::function<void(std::size_t)>& beforeEach);

private:
    class ControlWnd* Main() const;
    Window* Existing(SoakWindow window) const;
    QWidget* MainWidget(const std::string& name) const;
    QWidget* ShownWidget(Window* window, const std::string& name) const;
    ResultState Results() const;
    Entries EntriesNow() const;

    void Start();
    void Apply(const SoakEvent& event);
    void ApplyMenu(const SoakEvent& event);
    void Retype(const std::string& field, const std::string& text);
    void Paste(const SoakEvent& event);
    void PressQuestionMark();
    void Minimise(SoakWindow window);
    void PressCalculateAndMinimiseTheBox();
    void MinimiseThenPressReturn(QMessageBox& box);
    void PresentMessagesHere();
    void Present(const std::string& text);
    void Flush();
    void Note(std::string invariant, std::string detail);

    void CheckTestChoice(const char* when);
    void CheckSettled();
    void CheckFilteredFields();
    void CheckPress(const CalculationPress& press);

    // Every message presented since the session began, in order; presses and events keep indices
    // into it.
    std::vector<std::string> m_messages;
    bool m_presenting = false;
    // Set when Present is entered again while it is already running, which CheckSettled reports.
    bool m_reentered = false;
    // The About timer fires at most once per session, however many AboutTimer events are drawn.
    bool m_timerFired = false;
    // CheckSettled looks only at messages from this index on.
    std::size_t m_messagesBefore = 0;  // when the current event began
    // Filled on the button's pressed signal and taken on clicked, so one press is paired with its
    // own snapshot.
    std::optional<CalculationPress> m_pressing;
    // The presses that ended during the current event; Play clears it before each event.
    std::vector<CalculationPress> m_presses;
    std::optional<Broken> m_broken;
};

// The previous session's windows are discarded and their deferred deletions delivered before
// caches, globals, menus, clipboard and pointer are reset, so each replay starts alike. Messages
// are routed to Present and the beep is silenced.
SoakSession::SoakSession() {
    DiscardImplicitWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetPictureCaches();
    ResetGlobals();
    RestoreMenuEnabling();
    Offer(std::nullopt);
    QCursor::setPos(0, 0);
    PresentMessagesHere();
    SetBeepSound([] {});
}

// Undoes the constructor's hooks; the presenter's lambda holds this, so it is cleared here before
// the session goes.
SoakSession::~SoakSession() {
    DiscardImplicitWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MessageDialog::SetPresenter({});
    SetBeepSound({});
    ResetPictureCaches();
    ResetGlobals();
}

void SoakSession::PresentMessagesHere() {
    // Captures this, so the presenter must be replaced before the session is destroyed.
    MessageDialog::SetPresenter([this](const std::string& text) { Present(text); });
}

void SoakSession::Present(const std::string& text) {
    // The flag is up only while a message is being recorded; a call arriving then marks reentry.
    if (m_presenting) m_reentered = true;
    m_presenting = true;
    m_messages.push_back(text);
    m_presenting = false;
}

class ControlWnd* SoakSession::Main() const {
    // nullptr when no main window exists, or when the found window is not a ControlWnd.
    return dynamic_cast<class ControlWnd*>(GetImplicitWindow(kMainName));
}

Window* SoakSession::Existing(SoakWindow window) const {
    switch (window) {
        case SoakWindow::Main: return GetImplicitWindow(kMainName);
        case SoakWindow::About: return GetImplicitWindow(kAboutName);
        case SoakWindow::Information: return GetImplicitWindow(kInformationName);
        // A message box has no Window here, so events that name it through Existing do nothing.
        case SoakWindow::MessageBox: return nullptr;
    }
    return nullptr;
}

QWidget* SoakSession::MainWidget(const std::string& name) const {
    return ShownWidget(Main(), name);
}

// The named control's widget, or the content area for an empty name; nil
// unless the user can see it.
QWidget* SoakSession::ShownWidget(Window* window, const std::string& name) const {
    // A window whose frame does not show yields nothing, whatever its controls say.
    if (window == nullptr || !window->Frame().isVisible()) return nullptr;
    QWidget* widget = &window->Content();
    if (!name.empty()) {
        // A name that matches nothing, or matches a control that is not a RectControl, yields
        // nullptr.
        auto* control = dynamic_cast<RectControl*>(window->ControlByName(name));
        if (control == nullptr) return nullptr;
        widget = &control->Widget();
    }
    // The control's widget must itself be visible too.
    return widget->isVisible() ? widget : nullptr;
}

// Requires the main window to exist; the texts come in dfFld, tfld, pfld order to match
// ResultState.
ResultState SoakSession::Results() const {
    class ControlWnd& main = *Main();
    ResultState state{{main.dfFld().Text(), main.tfld().Text(), main.pfld().Text()}, {}, {}};
    for (std::size_t i = 0; i < kResultControls.size(); ++i) {
        const auto& control = dynamic_cast<const RectControl&>(*main.ControlByName(kResultControls[i]));
        state.visible[i] = control.Visible();
        state.enabled[i] = control.Enabled();
    }
    return state;
}

// Requires the main window; the texts come in kEntryFields order.
Entries SoakSession::EntriesNow() const {
    class ControlWnd& main = *Main();
    return {main.m1fld().Text(), main.m2fld().Text(), main.sd1fld().Text(), main.sd2fld().Text(),
            main.n1fld().Text(), main.n2fld().Text(), main.rfld().Text()};
}

// As the program starts: the splash, then a key in it hands over to the main
// window. The splash's real timer would fire four seconds in, at a different
// event in every run; it is stopped here and fires instead as a drawn event,
// so that a replay does what the run did.
void SoakSession::Start() {
    // The timer is switched off before the key, so it cannot fire at a moment that differs between
    // runs.
    class AboutWnd& about = AboutWnd();
    about.Timer1().RunMode(Timer::Off);
    QTest::keyClick(&about.Frame(), Qt::Key_Space);
    // Lets the handover finish before looking for the main window.
    Flush();
    class ControlWnd* main = Main();
    if (main == nullptr) {
        Note("the main window exists", "the splash did not give way to the main window");
        return;
    }
    // Both connections live on the button itself, so they go when the button's window goes.
    auto* calculate = qobject_cast<QAbstractButton*>(&main->CalcBtn().Widget());
    QObject::connect(calculate, &QAbstractButton::pressed, calculate, [this] {
        // Snapshots the entries, the test choice, the results and the message count at the press,
        // before the program's click handler runs.
        m_pressing = CalculationPress{EntriesNow(), Globals::btn, Results(), m_messages.size()};
    });
    // Connected after the program's handler, so it runs when the handler has ended.
    QObject::connect(calculate, &QAbstractButton::clicked, calculate, [this] {
        // With no snapshot from pressed, the state at the click is used instead; the results after
        // and the message count close the press.
        CalculationPress press =
            m_pressing.value_or(CalculationPress{EntriesNow(), Globals::btn, Results(), m_messages.size()});
        m_pressing.reset();
        press.after = Results();
        press.messagesAfter = m_messages.size();
        m_presses.push_back(std::move(press));
    });
}

std::optional<SoakFailure> SoakSession::Play(const std::vector<SoakEvent>& events,
                                             const std::function<void(std::size_t)>& beforeEach) {
    // A failure during Start is reported at index 0, like a failure in the first event.
    Start();
    if (m_broken) return SoakFailure{0, m_broken->invariant, m_broken->detail};
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Runs before each event is applied, given its index.
        if (beforeEach) beforeEach(i);
        m_presses.clear();
        m_messagesBefore = m_messages.size();
        Apply(events[i]);
        // Checked twice, so a state that only shows until queued events arrive is caught as well
        // as one that only shows after them.
        if (!m_broken) CheckTestChoice("right after the input");
        Flush();
        if (!m_broken) CheckSettled();
        // Stops at the first event that broke anything; later events are not played.
        if (m_broken) return SoakFailure{i, m_broken->invariant, m_broken->detail};
    }
    return std::nullopt;
}

// Each case first looks up its target and does nothing when the target is missing, hidden or
// disabled, so an event that cannot happen at this point of a replay passes quietly.
void SoakSession::Apply(const SoakEvent& event) {
    switch (event.kind) {
        case SoakKind::Click:
            if (QWidget* widget = MainWidget(event.target)) {
                QTest::mouseClick(widget, Qt::LeftButton, {}, PointIn(*widget, event.xPerMille, event.yPerMille));
                // A click on "?" must leave exactly one information window showing.
                if (event.target == "PushButton1" && VisibleInformationWindows() != 1)
                    Note("\"?\" shows one information window", std::to_string(VisibleInformationWindows()) + " shown");
            }
            return;
        case SoakKind::PressQuestion: PressQuestionMark(); return;
        case SoakKind::Key:
            // A disabled field gets neither the focusing click nor the key.
            if (QWidget* widget = MainWidget(event.target); widget != nullptr && widget->isEnabled()) {
                Focus(*widget);
                Send(*widget, event.stroke);
            }
            return;
        case SoakKind::KeyToFocus: {
            // Falls back to the active window when nothing has focus; with neither, the stroke is
            // dropped.
            QWidget* widget = QApplication::focusWidget();
            if (widget == nullptr) widget = QApplication::activeWindow();
            if (widget != nullptr) Send(*widget, event.stroke);
            return;
        }
        case SoakKind::Retype: Retype(event.target, event.text); return;
        case SoakKind::FillForm:
            for (std::size_t i = 0; i < event.values.size() && i < kEntryFields.size(); ++i)
                Retype(kEntryFields[i], event.values[i]);
            return;
        case SoakKind::Paste: Paste(event); return;
        case SoakKind::Menu: ApplyMenu(event); return;
        case SoakKind::Activate:
            // Activation is asked for only; under a window manager it arrives later, which the
            // checks allow for.
            if (Window* window = Existing(event.window); window != nullptr && window->Frame().isVisible())
                window->Frame().activateWindow();
            return;
        case SoakKind::CloseInformation:
            if (Window* window = Existing(SoakWindow::Information); window != nullptr && window->Frame().isVisible())
                window->Frame().close();
            return;
        case SoakKind::AboutKey:
            // Keys go to the About window's top-level widget, not its content area.
            if (QWidget* widget = ShownWidget(Existing(SoakWindow::About), "")) Send(*widget->window(), event.stroke);
            return;
        case SoakKind::AboutClick:
            if (QWidget* widget = ShownWidget(Existing(SoakWindow::About), event.target))
                QTest::mouseClick(widget, Qt::LeftButton, {}, PointIn(*widget, event.xPerMille, event.yPerMille));
            return;
        case SoakKind::AboutTimer:
            // Raises the timer's Action handler directly, with the timer's own name and object, as
            // a firing would.
            if (auto* about = dynamic_cast<class AboutWnd*>(Existing(SoakWindow::About));
                about != nullptr && !m_timerFired) {
                m_timerFired = true;
                about->Timer1().Action.Raise(about->Timer1().DesignName(), about->Timer1());
            }
            return;
        case SoakKind::InformationClick:
            if (QWidget* widget = ShownWidget(Existing(SoakWindow::Information), event.target))
                QTest::mouseClick(widget, Qt::LeftButton, {}, PointIn(*widget, event.xPerMille, event.yPerMille));
            return;
        case SoakKind::MoveMouse:
            if (QWidget* widget = MainWidget(event.target))
                QTest::mouseMove(widget, PointIn(*widget, event.xPerMille, event.yPerMille));
            return;
        case SoakKind::Minimise:
            // Minimising a message box needs a press of Calculate to show one, so it takes its own
            // route.
            if (event.window == SoakWindow::MessageBox)
                PressCalculateAndMinimiseTheBox();
            else
                Minimise(event.window);
            return;
    }
}

// Home, then Shift+End selects the whole text and Backspace erases it before typing. A field whose
// key filter drops characters keeps only those it takes: "1e3" in a mean field would become "13".
void SoakSession::Retype(const std::string& field, const std::string& text) {
    QWidget* widget = MainWidget(field);
    if (widget == nullptr || !widget->isEnabled()) return;
    Focus(*widget);
    QTest::keyClick(widget, Qt::Key_Home);
    QTest::keyClick(widget, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

// A middle click pastes the selection where the platform has one; elsewhere it only places the cursor.
void SoakSession::Paste(const SoakEvent& event) {
    // Existing decides the window from event.window, so a paste meant for the information window
    // finds nothing while that window is closed.
    QWidget* widget = ShownWidget(Existing(event.window), event.target);
    if (widget == nullptr || !widget->isEnabled()) return;
    // The clipboard is set only once the target is known to take the paste.
    Offer(event.clipboard);
    switch (event.way) {
        case PasteWay::ControlV:
            Focus(*widget);
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
            return;
        case PasteWay::ShiftInsert:
            Focus(*widget);
            QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
            return;
        // The context menu route needs no focusing click.
        case PasteWay::ContextMenu: ChoosePasteFromContextMenu(*widget); return;
        case PasteWay::MiddleClick: {
            // A middle click is sent without focusing first, at the event's drawn position.
            QWidget& target = EventTarget(*widget);
            QTest::mouseClick(&target, Qt::MiddleButton, {}, PointIn(target, event.xPerMille, event.yPerMille));
            return;
        }
    }
}

// The window opens on the press, before the button is released.
void SoakSession::PressQuestionMark() {
    QWidget* button = MainWidget("PushButton1");
    if (button == nullptr) return;
    // The check runs between press and release, while the button is still held.
    QTest::mousePress(button, Qt::LeftButton);
    if (VisibleInformationWindows() != 1)
        Note("\"?\" shows one information window on the press",
             std::to_string(VisibleInformationWindows()) + " shown");
    QTest::mouseRelease(button, Qt::LeftButton);
}

// Only a window the window manager shows can be minimised by it.
void SoakSession::Minimise(SoakWindow window) {
    // A window that is missing or not shown normally is left alone.
    Window* shown = Existing(window);
    if (shown == nullptr || !ShownNormally(shown->Frame())) return;
    if (!MinimiseWindow(shown->Frame()))
        Note("the window manager minimises a window it shows", shown->Title() + " was not minimised");
}

// The press waits in the box's own loop until the box closes, and a box left
// minimised never would: so the box is the real one, minimised with the
// window manager, and Return comes through the X server, which gives it to
// the box only if the box came back with the keyboard.
void SoakSession::PressCalculateAndMinimiseTheBox() {
    // A missing or disabled Calculate makes the event do nothing.
    QWidget* calculate = MainWidget("CalcBtn");
    if (calculate == nullptr || !calculate->isEnabled()) return;
    // Clearing the presenter lets the message show as the real box; the session's presenter comes
    // back once the press has ended.
    MessageDialog::SetPresenter({});
    WithMessageBoxShownBy([calculate] { QTest::mouseClick(calculate, Qt::LeftButton); },
                          [this](QMessageBox& box) { MinimiseThenPressReturn(box); });
    PresentMessagesHere();
}

void SoakSession::MinimiseThenPressReturn(QMessageBox& box) {
    // Recording the box's text here puts it among the press's messages, since the press is still
    // open until the box closes.
    Present(box.text().toStdString());
    // The same wait serves twice: the box first arrives with the keyboard, and after minimising it
    // must come back the same way.
    const auto shownWithTheKeyboard = [&box] { return ShownNormally(box) && HasKeyboardFocus(box); };
    if (!QTest::qWaitFor(shownWithTheKeyboard, kActivationWaitMs)) {
        Note("a message box comes with the keyboard", "the box shows without it");
        return;
    }
    if (!MinimiseWindow(box)) {
        Note("the window manager minimises a window it shows", "the message box was not minimised");
        return;
    }
    if (!QTest::qWaitFor(shownWithTheKeyboard, kActivationWaitMs)) {
        Note("a minimised message box comes back with the keyboard", "it stays minimised, or without the keyboard");
        return;
    }
    // PressKeys is sent only once the box holds the keyboard, since Return reaches it through the
    // X server.
    PressKeys("Return");
    if (!QTest::qWaitFor([&box] { return !box.isVisible(); }, kActivationWaitMs))
        Note("Return dismisses the message box", "the box stayed open");
}

// A click on the menu's title opens it, a click on the item chooses it; a
// disabled item leaves the menu open, and a second click on the title closes it.
void SoakSession::ApplyMenu(const SoakEvent& event) {
    // Menus are found only while the main window shows.
    class ControlWnd* main = Main();
    if (main == nullptr || !main->Frame().isVisible()) return;
    QMenuBar* bar = main->Frame().menuBar();
    QMenu* menu = nullptr;
    // The menu is matched by its title text; should two titles match, the last one found wins.
    for (QAction* action : bar->actions())
        if (action->text() == QString::fromStdString(event.target)) menu = action->menu();
    if (menu == nullptr) {
        Note("the menus are drawn", "no menu titled " + event.target);
        return;
    }
    // Both clicks on the title hit the centre of its place in the bar.
    const QPoint title = bar->actionGeometry(menu->menuAction()).center();
    QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    if (!menu->isVisible()) {
        Note("a click on a menu's title opens it", event.target + " stayed closed");
        return;
    }
    const QList<QAction*> actions = menu->actions();
    // A place beyond the menu's actions sends no item click; the menu then stays open and the
    // second title click closes it.
    if (event.item < actions.size())
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[event.item]).center());
    // A disabled item leaves the menu open, so it is closed here rather than left for CheckSettled
    // to report.
    if (menu->isVisible()) QTest::mouseClick(bar, Qt::LeftButton, {}, title);
}

// What the event loop does between two inputs: deliver what they queued.
void SoakSession::Flush() {
    // Three rounds let events posted by handlers in one round be delivered in the next. Deferred
    // deletions are sent explicitly, since processEvents outside an event loop leaves them queued.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SoakSession::Note(std::string invariant, std::string detail) {
    // Only the first call counts; later breaks in the same event are dropped, so the report names
    // the earliest.
    if (!m_broken) m_broken = Broken{std::move(invariant), std::move(detail)};
}

// Activation takes the test from the radio buttons and "Clear" unselects both
// and sets none, so the two agree at every moment, whether or not an
// activation is still on its way.
void SoakSession::CheckTestChoice(const char* when) {
    class ControlWnd* main = Main();
    if (main == nullptr) {
        Note("the main window exists", std::string("it is gone ") + when);
        return;
    }
    const bool independent = main->IBtn().Value();
    const bool related = main->RBtn().Value();
    if (independent && related) {
        Note("at most one test is selected", std::string("both radio buttons are selected ") + when);
        return;
    }
    // The radio buttons map to 1 for independent, 2 for related and 0 for none: IBtn selected with
    // Globals::btn at 2 breaks the rule.
    const std::int64_t shown = independent ? 1 : related ? 2 : 0;
    if (Globals::btn != shown)
        Note("Globals::btn is the test the radio buttons show",
             "Globals::btn is " + std::to_string(Globals::btn) + " while the radio buttons show " +
                 std::to_string(shown) + " " + when);
}

// Runs after Flush; the later checks each call Note, which keeps the first, so their order sets
// which break is reported.
void SoakSession::CheckSettled() {
    CheckTestChoice("once the event loop has run");
    if (m_broken) return;
    if (m_reentered) Note("message boxes come one at a time", "a box was shown while another was open");
    if (QApplication::activeModalWidget() != nullptr)
        Note("no message box stays open", "a modal window is still open after the event");
    if (QApplication::activePopupWidget() != nullptr)
        Note("no menu stays open", "a popup is still open after the event");
    // Only messages from this event are scanned for the handler prefix.
    for (std::size_t i = m_messagesBefore; i < m_messages.size(); ++i)
        if (m_messages[i].rfind(kHandlerReport, 0) == 0) Note("no handler raises", m_messages[i]);
    std::size_t fromCalculate = 0;
    // Every message of this event must fall within some press's range: with 3 new messages and
    // presses that account for 2, the note reads "1 other box(es)".
    for (const CalculationPress& press : m_presses) {
        CheckPress(press);
        fromCalculate += press.messagesAfter - press.messagesBefore;
    }
    if (m_messages.size() - m_messagesBefore != fromCalculate)
        Note("message boxes come from \"Calculate\" only",
             std::to_string(m_messages.size() - m_messagesBefore - fromCalculate) + " other box(es), last \"" +
                 m_messages.back() + "\"");
    if (VisibleInformationWindows() > 1)
        Note("at most one information window", std::to_string(VisibleInformationWindows()) + " shown");
    CheckFilteredFields();
    // The About box may show only while the main window is inactive; this may wait for an
    // activation still on its way.
    const bool aboutHiddenOrMainInactive = HoldsOnceActivationArrives([this] {
        class ControlWnd* main = Main();
        Window* about = Existing(SoakWindow::About);
        return main == nullptr || !main->Frame().isActiveWindow() || about == nullptr || !about->Frame().isVisible();
    });
    if (!aboutHiddenOrMainInactive)
        Note("the About box is hidden while the main window is active", "the About box shows");
}

// The filter is written for typing; text that comes any other way must not get past it.
void SoakSession::CheckFilteredFields() {
    class ControlWnd* main = Main();
    if (main == nullptr) return;
    for (const char* name : kFilteredFields) {
        const std::string text = dynamic_cast<const TextField&>(*main->ControlByName(name)).Text();
        // Any character outside kFilterTakes breaks the rule, however it arrived.
        if (text.find_first_not_of(kFilterTakes) != std::string::npos)
            Note("the mean and SD fields hold only what their key filter takes",
                 std::string(name) + " holds \"" + text + "\"");
    }
}

// Recomputes the press from its saved entries with the test chosen then, keeping the live globals
// as they were, and compares the outcome with what the program showed.
void SoakSession::CheckPress(const CalculationPress& press) {
    std::variant<EntryError, CalculationResult> expected;
    {
        SavedGlobals saved;
        Globals::btn = press.btn;
        expected = Calculate(press.entries);
    }
    const std::vector<std::string> shown(m_messages.begin() + static_cast<std::ptrdiff_t>(press.messagesBefore),
                                         m_messages.begin() + static_cast<std::ptrdiff_t>(press.messagesAfter));
    // A failed check must show exactly its one message and leave every result text and flag as
    // before the press.
    if (const auto* error = std::get_if<EntryError>(&expected)) {
        if (shown != std::vector<std::string>{error->message})
            Note("a failed check shows its message", "expected \"" + error->message + "\", shown " +
                                                         std::to_string(shown.size()) + " box(es)" +
                                                         (shown.empty() ? "" : ", first \"" + shown.front() + "\""));
        else if (press.after != press.before)
            Note("a failed check leaves the results", "before: " + DescribeResults(press.before) +
                                                          "; after: " + DescribeResults(press.after));
        return;
    }
    const auto& result = std::get<CalculationResult>(expected);
    if (!shown.empty()) {
        Note("a successful calculation shows no message", "shown \"" + shown.front() + "\"");
        return;
    }
    // Success must show exactly the library's three texts in dfFld, tfld, pfld order.
    const std::array<std::string, 3> texts = {result.dfText, result.tText, result.pText};
    if (press.after.texts != texts) {
        Note("the results are the calculation library's",
             "expected df \"" + texts[0] + "\", t \"" + texts[1] + "\", p \"" + texts[2] + "\"; shown " +
                 DescribeResults(press.after));
        return;
    }
    const bool allShown = std::all_of(press.after.visible.begin(), press.after.visible.end(), [](bool v) { return v; });
    // The first five controls must be enabled; dtail, the sixth, must keep the enabling it had
    // before the press, and all six must show.
    const bool enabled =
        std::all_of(press.after.enabled.begin(), press.after.enabled.begin() + 5, [](bool e) { return e; });
    if (!allShown || !enabled || press.after.enabled[5] != press.before.enabled[5])
        Note("a successful calculation shows its results", DescribeResults(press.after));
}

}  // namespace

// Each call builds and tears down its own session, so each replay starts from the same reset
// state.
std::optional<SoakFailure> ReplaySoak(const std::vector<SoakEvent>& events,
                                      const std::function<void(std::size_t)>& beforeEach) {
    SoakSession session;
    return session.Play(events, beforeEach);
}
