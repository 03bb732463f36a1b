#pragma once

// The texts that more than one window uses. A text of a single window stands where it is used.

namespace texts {

inline constexpr char kMaker[] = "くもまど工房";
inline constexpr char kProductLine[] = "JPEG ARDELIN for Windows";
inline constexpr char kArxProductLine[] = "JPEG ARDELIN ARX for Windows";
inline constexpr char kBytes[] = "ﾊﾞｲﾄ";
inline constexpr char kClose[] = "閉じる";
inline constexpr char kInitialising[] = "初期化中";
inline constexpr char kPercentDone[] = "％　終了しました...";
inline constexpr char kStopWhenSatisfied[] = "満足のいく結果でしたら終了して下さい。";
inline constexpr char kCannotStartThread[] = "処理を開始できません。ｼｽﾃﾑの資源が足りません。";

inline constexpr char kFileSizeLimit[] = "ﾌｧｲﾙｻｲｽﾞ上限";
inline constexpr char kBeyondFile[] = "ﾌｧｲﾙの上限を超えています！";
inline constexpr char kBadStart[] = "検索開始位置を正しく指定して下さい。";

inline constexpr char kSaveAsTitle[] = "名前を付けて保存";
inline constexpr char kChooseUnopenableTitle[] = "開けないJPEGﾌｧｲﾙの選択";
inline constexpr char kAskSaveAndOpen[] = "結果のﾌｧｲﾙを保存して読み込みを行いますか？";
inline constexpr char kSaveUnderOtherName[] = "開いているﾌｧｲﾙとは別の名前で保存して下さい。";
inline constexpr char kCannotOpenFirstFile[] =
    "ﾌｧｲﾙ1を開くことができません。他のｱﾌﾟﾘｹｰｼｮﾝで使用中の場合は閉じて下さい。";
inline constexpr char kDisguisedJpeg[] = "偽装JPEGﾌｧｲﾙです。このﾃﾞｰﾀに画像ﾃﾞｰﾀ（FF00）は含まれていません。";

inline constexpr char kJpegFilter[] = "JPEGﾌｧｲﾙ(*.jpg;*.jpeg)|*.jpg;*.jpeg||";
inline constexpr char kJpegOrAnyFilter[] = "JPEGﾌｧｲﾙ(*.jpg;*.jpeg)|*.jpg;*.jpeg|全ﾌｧｲﾙ(*.*)|*.*||";
inline constexpr char kAnyFileFilter[] = "全てのﾌｧｲﾙ(*.*)|*.*||";

} // namespace texts
