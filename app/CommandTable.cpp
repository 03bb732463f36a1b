/*
 * Holds the texts, icons and shortcuts of the commands, and the order in which menus and toolbars
 * show them. The two sides meet only through the CommandId: CCommands makes one action per table
 * row, and the layouts name actions by id. A new command therefore needs its row before any layout
 * may mention it, and a handler given through CCommands::Bind. All texts are string literals, so
 * the bare pointers in rows and entries stay valid for the whole run.
 */
#include "app/CommandTable.h"

namespace {

// The order of the rows is free, as CCommands files each action under its id, but an id must occur
// only once, or the later row's action takes the place of the earlier one. ID_SEPARATOR has no row
// because it is not a command. In a menu text, the letter after & is the access key and the part
// after the tab is merely displayed; the key that works is the last column, so the two have to be
// changed together. ID_FIT_TO_WINDOW, for instance, reacts to PgUp without showing it in its text.
// Rows that leave out the icon or the shortcut get none.
constexpr CommandRow kCommands[] = {
    {ID_FILE_OPEN, "破損JPEG画像を開く(&O)...\tCtrl+O", "既存の破損JPEG画像を開く\n破損JPEG画像を開く",
     "open", "Ctrl+O"},
    {ID_APPEND_FILE, "ﾌｧｲﾙの追加読み込み(&D)",
     "現在のﾌｧｲﾙの後半にﾌｧｲﾙを追加して読み込みます\nﾌｧｲﾙの追加読み込み", "append"},
    {ID_INSPECT_AND_OPEN, "開けないJPEG画像を検査して可能ならば開く(&N)",
     "開けないJPEG画像を検査して開いてみます\n開けないJPEG画像を検査して可能ならば開く", "inspect"},
    {ID_SAVE_CANDIDATE, "表示候補画像をﾌｧｲﾙに保存(&A)...",
     "表示候補画像をﾌｧｲﾙに保存します（画質劣化はありません）\n表示候補画像をﾌｧｲﾙに保存", "save-candidate"},
    {ID_FILE_SAVE_AS, "表示画像を再圧縮してJPEG形式で保存(&S)...",
     "表示画像を再圧縮してJPEG形式で保存します（画質は劣化しますが正常なﾌｧｲﾙで保存できます）\n表示画像を再圧縮してJPEG形式で保存",
     "save-recompressed"},
    {ID_RECENT_FILE, "最新のﾌｧｲﾙ", "指定のﾌｧｲﾙを開く"},
    {ID_APP_EXIT, "JPEG ARDELINの終了(&X)", "JPEG ARDELINを終了\n終了"},
    {ID_SHOW_ORIGINAL, "元画像を表示(&U)\tCtrl+Z", "元画像を表示します\n元画像を表示", "show-opened",
     "Ctrl+Z"},
    {ID_SHOW_BEST, "最も成功した画像を表示(&R)\tCtrl+Y",
     "最も成功した画像を表示します\n最も成功した画像を表示", "show-best", "Ctrl+Y"},
    {ID_COPY, "ｺﾋﾟｰ(&C)\tCtrl+C", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟ-", "copy", "Ctrl+C"},
    {ID_TOOL_BAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
    {ID_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    {ID_FIT_TO_WINDOW, "全体表示(&L)", "全体表示\n全体表示", "fit", "PgUp"},
    {ID_ACTUAL_SIZE, "標準(&M)", "標準\n標準", "actual-size", "PgDown"},
    {ID_INFO_WINDOW, "情報表示ｳｨﾝﾄﾞｩ(&J)", "情報表示ｳｨﾝﾄﾞｩを表示／非表示\n情報表示ｳｨﾝﾄﾞｩ"},
    {ID_THUMBNAIL_WINDOW, "縮小表示ｳｨﾝﾄﾞｩ(&N)", "縮小表示ｳｨﾝﾄﾞｩ\n縮小表示ｳｨﾝﾄﾞｩ"},
    {ID_SHOW_DAMAGE_POINT, "破損点の表示(&H)", "破損点の表示\n破損点の表示", "show-point"},
    {ID_OPTIMISE, "開いているJPEGﾌｧｲﾙを最適化する(&M)",
     "開いているJPEGﾌｧｲﾙの画像に必要のない情報を削除して修復しやすくします。\n開いているJPEGﾌｧｲﾙを最適化する",
     "optimise"},
    {ID_CLICK_MOVES_POINT, "ｸﾘｯｸで破損点の移動(&T)", "ｸﾘｯｸで破損点の移動\nｸﾘｯｸで破損点の移動"},
    {ID_DETECT_POINT, "破損点自動検出(&H)", "破損点を自動検出します\n破損点自動検出", "locate"},
    {ID_ESTIMATE_POSITION, "破損位置の推定(&Y)", "破損位置をｱﾙｺﾞﾘｽﾞﾑにより推定します\n破損位置の推定",
     "estimate"},
    {ID_DATA_ERROR_REPAIR, "ﾃﾞｰﾀｴﾗｰ画像修復の実行(&D)",
     "高度なｱﾙｺﾞﾘｽﾞﾑでﾃﾞｰﾀｴﾗｰのJPEG画像を修復します\nﾃﾞｰﾀｴﾗｰ画像修復の実行", "repair"},
    {ID_RANGE_ATTACK, "範囲ｱﾀｯｸ修復ｱﾙｺﾞﾘｽﾞﾑ(&S)",
     "指定されたﾊﾞｲﾄ範囲を総ｱﾀｯｸでJPEG修復します\n範囲ｱﾀｯｸ修復ｱﾙｺﾞﾘｽﾞﾑ", "range-attack"},
    {ID_QUALITY_WIZARD, "画質向上ｳｨｻﾞｰﾄ(&G)", "画質を向上のため、指定位置の修復を試みます\n画質向上ｳｨｻﾞｰﾄ"},
    {ID_IMAGE_DATA_SEARCH, "画像の可能性のあるﾃﾞｰﾀの検索(&J)",
     "画像の可能性のあるﾃﾞｰﾀの検索\n画像の可能性のあるﾃﾞｰﾀの検索", "search-data"},
    {ID_CONTINUATION_JOIN, "続きとなるﾃﾞｰﾀの自動合成(&N)",
     "表示画像の続きとなるﾃﾞｰﾀをﾌｧｲﾙ一覧の中から検索して自動的に合成修復します\n続きとなるﾃﾞｰﾀの自動合成",
     "join"},
    {ID_BOUNDARY_POINTS, "画像境界線の指定(&S)", "ARX専用の画像境界3点の指定です\n画像境界3点の指定",
     "boundary-points"},
    {ID_MULTIBYTE_ATTACK, "全自動複数ﾊﾞｲﾄ推定ｱﾀｯｸ(&P)", "ARX専用の複数ﾊﾞｲﾄ推定ｱﾀｯｸです\n複数ﾊﾞｲﾄ推定ｱﾀｯｸ",
     "multibyte-attack"},
    {ID_EXHAUSTIVE_ATTACK, "連続総当たりｱﾀｯｸ(&A)", "ARX専用の連続総当たりｱﾀｯｸです\n連続総当たりｱﾀｯｸ",
     "exhaustive-attack"},
    {ID_FORCED_RENDERING, "残ﾃﾞｰﾀを見るためのｼｿｰﾗｽによる強制JPEG化操作(&T)",
     "ARX専用の残ﾃﾞｰﾀを見るためのｼｿｰﾗｽによる強制JPEG化操作です\nARX専用 - 残ﾃﾞｰﾀを見るためのｼｿｰﾗｽによる強制JPEG化操作",
     "forced-rendering"},
    {ID_DISPLAY_RESTORE, "表示復元範囲ｱﾀｯｸ(&O)", "表示復元範囲ｱﾀｯｸ\n表示復元範囲ｱﾀｯｸ", "display-restore"},
    {ID_SELECTION_START, "開始点と設定(&B)", "開始点と設定する\n開始点と設定", "selection-start"},
    {ID_SELECTION_END, "終了点と設定(&E)", "終了点と設定する\n終了点と設定", "selection-end"},
    {ID_SELECTION_RANGE, "ここから指定範囲を設定(&A)", "ここから指定範囲を設定する\nここから指定範囲を設定",
     "selection-range"},
    {ID_SELECT_ALL, "全選択(&L)", "全選択する\n全選択", "select-all"},
    {ID_CLEAR_SELECTION, "選択範囲を解除(&C)", "選択範囲を解除する\n選択範囲を解除", "selection-clear"},
    {ID_SAVE_SELECTION, "選択範囲を名前を付けて保存(&S)",
     "選択範囲を名前を付けて保存する\n選択範囲を名前を付けて保存", "selection-save"},
    {ID_PREVIOUS_CANDIDATE, "前の画像（悪い画像）(&P)", "前の候補画像を表示\n前の画像（悪い画像）",
     "previous"},
    {ID_NEXT_CANDIDATE, "次の画像（良い画像）(&N)", "次の候補画像を表示\n次の画像（良い画像）", "next"},
    {ID_BROKEN_JPEG_SEARCH, "破損JPEGﾌｧｲﾙ検索(&C)", "ﾃﾞｨｽｸ上の破損JPEGﾌｧｲﾙを検索します\n破損JPEGﾌｧｲﾙ検索",
     "search-broken"},
    {ID_BINARY_COMPARE, "ﾌｧｲﾙﾊﾞｲﾅﾘ比較(&B)", "ﾌｧｲﾙﾊﾞｲﾅﾘ比較\nﾌｧｲﾙﾊﾞｲﾅﾘ比較"},
    {ID_CHANGE_DATE, "日付の変更(&D)", "日付の変更\n日付の変更", "date"},
    {ID_DATE_BATCH, "日付連続処理(&R)", "日付連続処理\n日付連続処理", "date-batch"},
    {ID_SETTINGS, "ｼｽﾃﾑ設定(&P)", "ｼｽﾃﾑ設定\nｼｽﾃﾑ設定", "settings"},
    {ID_HELP, "ﾍﾙﾌﾟ(&H)", "ﾍﾙﾌﾟの表示\nﾍﾙﾌﾟ", "help"},
    {ID_HELP_SEARCH, "検索(&K)", "ｷｰﾜｰﾄﾞで検索\n検索"},
    {ID_TIPS, "ﾜﾝﾎﾟｲﾝﾄ(&T)", "ﾜﾝﾎﾟｲﾝﾄﾒｯｾｰｼﾞの表示\nﾜﾝﾎﾟｲﾝﾄ"},
    {ID_HOME_PAGE, "くもまど工房ﾎｰﾑﾍﾟｰｼﾞ(&N)", "くもまど工房ﾎｰﾑﾍﾟｰｼﾞ\nくもまど工房ﾎｰﾑﾍﾟｰｼﾞ", "home-page"},
    {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報", "about"},
};

} // namespace

// The span refers to the constant array above, so callers may keep it and references to its rows.
std::span<const CommandRow> CommandTable()
{
    return kCommands;
}

// Menus appear in this order, and each title carries its own access key. Every command of the
// table has a place here except ID_QUALITY_WIZARD, which is found only in ImageContextMenu. All
// entries are bare ids without a text of their own, so CCommands::Fill puts the shared action
// itself into the menu, and a change of its enabled or checked state shows at once wherever else
// that action stands. ID_SEPARATOR may be repeated freely, since Fill makes a new separator for
// each.
std::vector<MenuLayout> MainMenus()
{
    return {
        {"ﾌｧｲﾙ(&F)",
         {ID_FILE_OPEN, ID_APPEND_FILE, ID_INSPECT_AND_OPEN, ID_SEPARATOR, ID_SAVE_CANDIDATE, ID_FILE_SAVE_AS,
          ID_SEPARATOR, ID_RECENT_FILE, ID_SEPARATOR, ID_APP_EXIT}},
        {"編集(&E)", {ID_SHOW_ORIGINAL, ID_SHOW_BEST, ID_SEPARATOR, ID_COPY}},
        {"表示(&V)",
         {ID_TOOL_BAR, ID_STATUS_BAR, ID_SEPARATOR, ID_FIT_TO_WINDOW, ID_ACTUAL_SIZE, ID_SEPARATOR,
          ID_INFO_WINDOW, ID_THUMBNAIL_WINDOW, ID_SHOW_DAMAGE_POINT}},
        {"修復補助(&K)", {ID_OPTIMISE}},
        {"ﾃﾞｰﾀｴﾗｰ画像の修復(&J)",
         {ID_CLICK_MOVES_POINT, ID_DETECT_POINT, ID_SEPARATOR, ID_ESTIMATE_POSITION, ID_SEPARATOR,
          ID_DATA_ERROR_REPAIR, ID_RANGE_ATTACK}},
        {"断片化ﾌｧｲﾙの修復(&D)", {ID_IMAGE_DATA_SEARCH, ID_CONTINUATION_JOIN}},
        {"ARX専用機能(&P)",
         {ID_BOUNDARY_POINTS, ID_MULTIBYTE_ATTACK, ID_EXHAUSTIVE_ATTACK, ID_FORCED_RENDERING, ID_SEPARATOR,
          ID_DISPLAY_RESTORE}},
        {"ﾊﾞｲﾅﾘﾃﾞｰﾀ(&N)",
         {ID_SELECTION_START, ID_SELECTION_END, ID_SELECTION_RANGE, ID_SELECT_ALL, ID_CLEAR_SELECTION,
          ID_SEPARATOR, ID_SAVE_SELECTION}},
        {"候補検索(&R)", {ID_PREVIOUS_CANDIDATE, ID_NEXT_CANDIDATE}},
        {"おまけﾂｰﾙ(&T)", {ID_BROKEN_JPEG_SEARCH, ID_BINARY_COMPARE, ID_CHANGE_DATE, ID_DATE_BATCH}},
        {"設定(&S)", {ID_SETTINGS}},
        {"ﾍﾙﾌﾟ(&H)", {ID_HELP, ID_HELP_SEARCH, ID_TIPS, ID_SEPARATOR, ID_HOME_PAGE, ID_APP_ABOUT}},
    };
}

// Each command listed here has an icon in the table; Qt would show one without an icon as its
// text, which would widen the bar. The entries share their actions with the main menus, so
// enabling and disabling needs no extra work for the toolbar. The empty comments after the
// separators keep a code formatter from joining the groups.
MenuLayout StandardToolBar()
{
    return {"標準",
            {ID_FILE_OPEN,
             ID_APPEND_FILE,
             ID_INSPECT_AND_OPEN,
             ID_SAVE_CANDIDATE,
             ID_FILE_SAVE_AS,
             ID_SEPARATOR, //
             ID_SHOW_ORIGINAL,
             ID_SHOW_BEST,
             ID_COPY,
             ID_SEPARATOR, //
             ID_SELECTION_START,
             ID_SELECTION_END,
             ID_SELECTION_RANGE,
             ID_SELECT_ALL,
             ID_CLEAR_SELECTION,
             ID_SAVE_SELECTION,
             ID_SEPARATOR, //
             ID_PREVIOUS_CANDIDATE,
             ID_NEXT_CANDIDATE,
             ID_SEPARATOR, //
             ID_CHANGE_DATE,
             ID_DATE_BATCH,
             ID_SEPARATOR, //
             ID_SETTINGS,
             ID_APP_ABOUT,
             ID_SEPARATOR, //
             ID_HELP}};
}

// The same rules hold as for StandardToolBar. The two bars have no command in common, so each
// button appears only once when both are shown. ID_SHOW_DAMAGE_POINT and the other commands here
// can also be reached from the main menus.
MenuLayout RepairToolBar()
{
    return {"画像修復",
            {ID_OPTIMISE,          ID_SHOW_DAMAGE_POINT,  ID_SEPARATOR,                       //
             ID_FIT_TO_WINDOW,     ID_ACTUAL_SIZE,        ID_SEPARATOR,                       //
             ID_DATA_ERROR_REPAIR, ID_RANGE_ATTACK,       ID_ESTIMATE_POSITION, ID_SEPARATOR, //
             ID_DETECT_POINT,      ID_BROKEN_JPEG_SEARCH, ID_SEPARATOR,                       //
             ID_IMAGE_DATA_SEARCH, ID_CONTINUATION_JOIN,  ID_SEPARATOR,                       //
             ID_BOUNDARY_POINTS,   ID_MULTIBYTE_ATTACK,   ID_EXHAUSTIVE_ATTACK, ID_FORCED_RENDERING,
             ID_DISPLAY_RESTORE,   ID_SEPARATOR, //
             ID_HOME_PAGE}};
}

// Entries with a text of their own become aliases in CCommands::Fill: new actions that trigger the
// shared one and follow whether it is enabled. The Ctrl+Z and Ctrl+Y after the tabs are therefore
// for display only, and the working shortcuts stay with the shared actions, so that a key press is
// not claimed by two actions. The bare ids show the table's text. This is the only place that
// offers ID_QUALITY_WIZARD.
std::vector<MenuEntry> ImageContextMenu()
{
    return {{ID_SHOW_ORIGINAL, "元に戻す(&U)\tCtrl+Z"},
            {ID_SHOW_BEST, "やり直し(&R)\tCtrl+Y"},
            ID_SEPARATOR,
            {ID_FIT_TO_WINDOW, "拡大(&L)"},
            ID_ACTUAL_SIZE,
            ID_SEPARATOR,
            {ID_DATA_ERROR_REPAIR, "全自動JPEG画像修復の実行(&D)"},
            {ID_RANGE_ATTACK, "範囲指定-総ｱﾀｯｸJPEG修復ｱﾙｺﾞﾘｽﾞﾑ(&S)"},
            ID_QUALITY_WIZARD,
            ID_ESTIMATE_POSITION,
            ID_SEPARATOR,
            ID_PREVIOUS_CANDIDATE,
            ID_NEXT_CANDIDATE};
}

// CBinaryView passes this list as a temporary to CCommands::ShowContextMenu. That is enough,
// because the entries are turned into actions before the call returns, although the menu stays
// open longer. Only ID_SELECT_ALL has a text of its own and so becomes an alias; the other
// commands are the shared actions.
std::vector<MenuEntry> HexContextMenu()
{
    return {ID_SELECTION_START, ID_SELECTION_END, ID_SELECTION_RANGE, {ID_SELECT_ALL, "全選択(&A)"},
            ID_CLEAR_SELECTION, ID_SEPARATOR,     ID_SAVE_SELECTION};
}
