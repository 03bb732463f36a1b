/*
 * Makes one action per row of the command table and routes every trigger through Execute, which
 * checks the command's rule, runs its handler and refreshes all states. Bind supplies handler and
 * rules after construction. Menus and toolbars are filled with the same actions, so Update needs
 * to set each state only once.
 */
#include "app/Commands.h"

#include "dialogs/Look.h"
#include "dialogs/Prompts.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>

CCommands::CCommands()
{
    for (const CommandRow& row : CommandTable()) {
        auto* action = new QAction(row.menuText, &m_owner);
        action->setStatusTip(QString(row.prompt).section('\n', 0, 0));
        action->setToolTip(QString(row.prompt).section('\n', 1));
        action->setShortcut(QString(row.shortcut));
        if (row.icon)
            action->setIcon(LoadIcon(row.icon));
        QObject::connect(action, &QAction::triggered, &m_owner, [this, id = row.id] { Execute(id); });
        m_commands[row.id].action = action;
    }
    // Refreshes the states each time the event loop is about to wait. The application object must
    // exist already, or there is no dispatcher to connect to.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &m_owner,
                     [this] { Update(); });
}

void CCommands::Bind(CommandId id, std::function<void()> handler, Rule isEnabled, Rule isChecked)
{
    Command& command = m_commands.at(id);
    // Binding again replaces handler and rules but keeps the action, which menus may already hold.
    command = {command.action, std::move(handler), std::move(isEnabled), std::move(isChecked)};
    if (command.isChecked) {
        command.action->setCheckable(true);
        // An icon would take the place of the check mark.
        command.action->setIconVisibleInMenu(false);
    }
}

void CCommands::Update()
{
    for (const auto& [id, command] : m_commands) {
        command.action->setEnabled(command.MayRun());
        if (command.isChecked)
            command.action->setChecked(command.isChecked());
    }
}

void CCommands::Fill(QWidget& container, std::span<const MenuEntry> entries) const
{
    for (const MenuEntry& entry : entries) {
        if (entry.id == ID_SEPARATOR) {
            auto* separator = new QAction(&container);
            separator->setSeparator(true);
            container.addAction(separator);
        } else if (!entry.text) {
            container.addAction(&Action(entry.id));
        } else {
            QAction& command = Action(entry.id);
            // The alias only triggers the shared action, so it too goes through Execute.
            QAction* alias = container.addAction(command.icon(), entry.text, &command, &QAction::trigger);
            alias->setStatusTip(command.statusTip());
            alias->setEnabled(command.isEnabled());
            QObject::connect(&command, &QAction::enabledChanged, alias, &QAction::setEnabled);
        }
    }
}

void CCommands::ShowContextMenu(std::span<const MenuEntry> entries, QWidget& owner, QPoint screenPoint)
{
    Update();
    auto* menu = new QMenu(&owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Fill(*menu, entries);
    menu->popup(screenPoint);
}

void CCommands::Execute(CommandId id)
{
    try {
        // The rule is asked again because the state may have changed since the last Update.
        if (const Command& command = m_commands.at(id); command.MayRun())
            command.handler();
    } catch (const std::bad_alloc&) {
        ShowMessage("ﾒﾓﾘが足りません。");
    }
    Update();
}
