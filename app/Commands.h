#pragma once

#include "app/CommandTable.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;
class QPoint;
class QWidget;

/// One action for each row of the command table. The document, the views and the frame bind their handlers
/// and enabling rules to them; a command that is disabled, or has no handler, is never run.
class CCommands {
public:
    using Rule = std::function<bool()>;

    CCommands();

    /// Without an `isEnabled` rule the command is always enabled; with an `isChecked` rule it has a check
    /// mark.
    void Bind(CommandId id, std::function<void()> handler, Rule isEnabled = {}, Rule isChecked = {});
    /// Applies the rules to the actions. It is called whenever the program is about to wait for the user.
    void Update();

    QAction& Action(CommandId id) const { return *m_commands.at(id).action; }
    /// Adds the entries to a menu or a toolbar.
    void Fill(QWidget& container, std::span<const MenuEntry> entries) const;
    void ShowContextMenu(std::span<const MenuEntry> entries, QWidget& owner, QPoint screenPoint);

private:
    struct Command {
        QAction* action = nullptr;
        std::function<void()> handler;
        Rule isEnabled;
        Rule isChecked;

        bool MayRun() const { return handler && (!isEnabled || isEnabled()); }
    };

    void Execute(CommandId id);

    QObject m_owner;
    std::map<CommandId, Command> m_commands;
};
