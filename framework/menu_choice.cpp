// A choice goes through DispatchEvent, as every event of the program does.
#include "menu_choice.h"

#include <QPointer>
#include <QWidget>

#include <optional>

#include "edit_commands.h"
#include "menu_host.h"
#include "menu_item.h"
#include "runtime.h"

void ChooseMenuItem(MenuHost& host, std::shared_ptr<MenuItem> item, QWidget* editTarget) {
    // A handler may destroy the control; the QPointer then gives null rather than a dangling
    // pointer to the edit command.
    const QPointer<QWidget> target = editTarget;
    // The lambda captures by reference; item stays alive through the call because this function
    // holds its own shared_ptr.
    DispatchEvent(item->Name() + ".Action", [&host, &item, &target] {
        // A True result ends the choice; otherwise an Edit entry acts on the target, or the item's
        // Chosen runs.
        const bool handled = host.HasMenuHandler(item->Name()) && host.RunMenuHandler(item->Name());
        if (handled) return;
        if (const std::optional<EditCommand> command = EditCommandNamed(item->Name()))
            PerformEditCommand(*command, target.data());
        else
            item->Chosen();
    });
}
