#pragma once

// The one table from which the menus, the toolbars, the context menus, the shortcuts and the prompts are
// built.

#include <span>
#include <vector>

enum CommandId {
    ID_SEPARATOR = 0,
    ID_FILE_OPEN = 57601,
    ID_APPEND_FILE = 32839,
    ID_INSPECT_AND_OPEN = 32822,
    ID_SAVE_CANDIDATE = 32818,
    ID_FILE_SAVE_AS = 57604,
    ID_RECENT_FILE = 57616,
    ID_APP_EXIT = 57665,
    ID_SHOW_ORIGINAL = 57643,
    ID_SHOW_BEST = 57644,
    ID_COPY = 57634,
    ID_TOOL_BAR = 59392,
    ID_STATUS_BAR = 59393,
    ID_FIT_TO_WINDOW = 32795,
    ID_ACTUAL_SIZE = 32796,
    ID_INFO_WINDOW = 32812,
    ID_THUMBNAIL_WINDOW = 32824,
    ID_SHOW_DAMAGE_POINT = 32820,
    ID_OPTIMISE = 32823,
    ID_CLICK_MOVES_POINT = 32829,
    ID_DETECT_POINT = 32816,
    ID_ESTIMATE_POSITION = 32810,
    ID_DATA_ERROR_REPAIR = 32797,
    ID_RANGE_ATTACK = 32806,
    ID_QUALITY_WIZARD = 32799,
    ID_IMAGE_DATA_SEARCH = 32846,
    ID_CONTINUATION_JOIN = 32848,
    ID_BOUNDARY_POINTS = 32828,
    ID_MULTIBYTE_ATTACK = 32827,
    ID_EXHAUSTIVE_ATTACK = 32834,
    ID_FORCED_RENDERING = 32833,
    ID_DISPLAY_RESTORE = 32849,
    ID_SELECTION_START = 32835,
    ID_SELECTION_END = 32836,
    ID_SELECTION_RANGE = 32843,
    ID_SELECT_ALL = 32842,
    ID_CLEAR_SELECTION = 32841,
    ID_SAVE_SELECTION = 32840,
    ID_PREVIOUS_CANDIDATE = 32801,
    ID_NEXT_CANDIDATE = 32802,
    ID_BROKEN_JPEG_SEARCH = 32814,
    ID_BINARY_COMPARE = 32813,
    ID_CHANGE_DATE = 32837,
    ID_DATE_BATCH = 32838,
    ID_SETTINGS = 32788,
    ID_HELP = 57670,
    ID_HELP_SEARCH = 32776,
    ID_TIPS = 32811,
    ID_HOME_PAGE = 32786,
    ID_APP_ABOUT = 57664,
};

struct CommandRow {
    CommandId id;
    const char* menuText;
    const char* prompt; ///< The status bar's text, then a line feed and the tool tip.
    const char* icon = nullptr;
    const char* shortcut = nullptr;
};

/// A command's place in a menu or on a toolbar.
struct MenuEntry {
    MenuEntry(CommandId command, const char* otherText = nullptr) : id(command), text(otherText) {}

    CommandId id;
    const char* text; ///< Where it differs from the main menu's.
};

struct MenuLayout {
    const char* title;
    std::vector<MenuEntry> entries;
};

std::span<const CommandRow> CommandTable();

std::vector<MenuLayout> MainMenus();
MenuLayout StandardToolBar();
MenuLayout RepairToolBar();
std::vector<MenuEntry> ImageContextMenu();
std::vector<MenuEntry> HexContextMenu();
