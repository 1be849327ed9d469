#pragma once

// Every message that the program shows, in one place so that they read the same
// in every window.

#include <QString>

namespace messages {

using namespace Qt::StringLiterals;

inline const QString applicationTitle = u"ポルカノ"_s;

// Refused input, shared by every window.
inline const QString notANumber = u"数字を正しく入力してください"_s;
inline const QString denominatorBelowOne = u"分母には1以上の数を入力してください"_s;
inline const QString numeratorBelowZero = u"分子には0以上の数を入力してください"_s;

// The reduction tool.
inline const QString enterNumeratorAndDenominator = u"分母と分子を入力してください"_s;
inline const QString numeratorAboveDenominator = u"分子の数は分母と同じか、分母より小さくしてください"_s;
inline const QString numeratorBelowOne = u"分子には1以上の数を入力してください"_s;

// The addition and subtraction tools.
inline const QString enterNumbers = u"数字をいれてください"_s;
inline const QString cannotReduce = u"約分はできません！"_s;
inline const QString wholeBelowZero = u"整数の部分には0以上の数を入力してください"_s;
inline const QString minuendTooSmall = u"ひかれる数を、ひく数と同じか大きくしてください"_s;

// The reduction quiz.
inline const QString enterAnswer = u"答えを入力してください"_s;
inline const QString answerAgain = u"答えをもう一度入力してください！"_s;
inline const QString nextProblem = u"次の問題にいきますか"_s;
inline const QString reductionGameOver = u"３分ゲームの終了です"_s;

// The common-denominator quiz.
inline const QString enterAnswers = u"答えを入力してください！"_s;
inline const QString answersAgain = u"もう一度答えを入力してください"_s;
inline const QString tryNextProblem = u"次の問題にちょう戦しますか"_s;
inline const QString commonGameOver = u"終わりです"_s;

// Both quizzes, before a problem is posed.
inline const QString pressStart = u"「はじめる」をクリックしてください"_s;

// The hint lines of the quizzes after a wrong answer: first what kind of mistake it
// was, on the second try one step of the working, from the third the answer.
namespace hints {

// ケスタ
inline const QString problemItself = u"問題と同じ分数です。分子と分母を同じ数でわりましょう。"_s;
inline const QString reduceFurther = u"大きさは同じです。まだ約分できます。"_s;
inline const QString upsideDown = u"分子と分母が入れかわっています。"_s;
inline const QString multiplied = u"大きさは同じですが、分子と分母に同じ数をかけています。約分は、同じ数でわります。"_s;
inline const QString divideBoth = u"分子と分母の両方を、同じ数でわります。"_s;
inline const QString sizeChanged = u"大きさが変わっています。分子と分母を同じ数でわりましょう。"_s;
// the numerator, the denominator and their greatest common divisor
inline const QString greatestCommonDivisor = u"%1 と %2 の最大公約数は %3 です。"_s;
// the denominator and the numerator of the answer
inline const QString reductionAnswer = u"答えは %1分の%2 です。"_s;

// ヴォリン
inline const QString smallerDenominator = u"通分はできています。分母をもっと小さくできます。"_s;
inline const QString multiplyNumerators = u"分母にかけた数を、分子にもかけます。"_s;
// which numerator: leftNumerator, rightNumerator or bothNumerators
inline const QString checkNumerator = u"%1の計算をたしかめましょう。"_s;
inline const QString leftNumerator = u"左の分子"_s;
inline const QString rightNumerator = u"右の分子"_s;
inline const QString bothNumerators = u"両方の分子"_s;
// the two denominators of the problem
inline const QString commonMultiple = u"分母は、%1 と %2 の両方でわり切れる数にします。"_s;
// the two denominators and their least common multiple
inline const QString leastCommonMultiple = u"%1 と %2 の最小公倍数は %3 です。"_s;
// the common denominator and the two numerators
inline const QString commonAnswer = u"答えは %1分の%2 と %1分の%3 です。"_s;

} // namespace hints

// Why a file could not be written (kernel::writeFile); other reasons are the
// system's own words.
inline const QString diskFull = u"ディスクがいっぱいです"_s;
inline const QString writeNotAllowed = u"書きこむ許可がありません"_s;
inline const QString notAFile = u"ファイルではないので、書きこみません"_s;
// The settings file that keeps the zoom: the file and the reason.
inline const QString settingsNotWritten = u"polkano: 設定ファイル「%1」に書きこめませんでした：%2\n"_s;

// The sheet dialog: the file and the reason.
inline const QString sheetNotSaved = u"「%1」に保存できませんでした：%2"_s;
// The print module (libpolkanoprint.so) is missing or damaged.
inline const QString noPrinting = u"印刷の部品が見つからないか壊れているため、印刷できません。PDFに保存はできます。"_s;

// The learning record. A record file that cannot be read is kept under the name
// given; the record stops for the run, with the reason, when it cannot be written.
inline const QString recordSetAside = u"学習の記録のファイルが読めなかったので、「%1」という名前で残し、"
                                      u"新しい記録を始めました。"_s;
inline const QString recordOff = u"学習の記録を保存できません（%1）。問題はこのまま続けられますが、"
                                 u"記録はされません。"_s;
// Why the record is not written when the record module (libpolkanorecord.so) is
// missing or damaged.
inline const QString noRecordModule = u"記録の部品が見つからないか壊れています"_s;
inline const QString recordUnreadable = u"学習の記録を読めません"_s;
inline const QString recordEmpty = u"まだ記録がありません。ケスタかヴォリンで問題をといてみましょう。"_s;
inline const QString recordSaved = u"「%1」に学習の記録を書き出しました"_s;
inline const QString classRefused = u"「%1」の %2 行目が学習の記録の列と合わないので、読みこめませんでした"_s;
inline const QString classEmpty = u"このフォルダーには、学習の記録のCSVファイルがありません"_s;
inline const QString recordNotSaved = u"「%1」に学習の記録を書き出せませんでした（%2）"_s;
// 「まちがえた問題でプリントを作る」 where the record holds no wrong problem: of
// everyone, or of the name typed.
inline const QString reviewNoMistakes = u"学習の記録に、まちがえた問題がありません"_s;
inline const QString reviewNoMistakesOf = u"「%1」の学習の記録に、まちがえた問題がありません"_s;

// The command line: polkano --help, an argument the program does not take, and the
// printed sheets made without a window.
inline const QString commandLineHelp =
    u"使い方: polkano [オプション]\n"
    u"        polkano --sheet 種類 [--level レベル] [--count 数] [--mixed] [--number 番号]\n"
    u"                [--no-answers | --answers-output ファイル.pdf] --output ファイル.pdf\n"
    u"ポルカノ — ５年生の分数（約分・通分・たし算・ひき算）をタイル図で学ぶソフト。\n"
    u"オプションをつけずに起動すると、最初の画面が開きます。\n"
    u"\n"
    u"オプション:\n"
    u"  -h, --help          この説明を表示して終わります\n"
    u"  -v, --version       バージョンを表示して終わります\n"
    u"  --export-record ファイル.csv\n"
    u"                      学習の記録（クイズの答えとまちがいの種類）をCSVに書き出します\n"
    u"\n"
    u"プリント（画面を開かずにPDFを作ります）:\n"
    u"  --sheet 種類        約分、通分、たし算、ひき算（reduce, common, add, subtract）\n"
    u"  --level レベル      基本、標準、発展（kihon, hyoujun, hatten）。指定しないときは標準\n"
    u"  --count 数          問題の数: 10、20、30。指定しないときは10\n"
    u"  --mixed             たし算・ひき算に帯分数を入れます（ちょうど半分の問題で\n"
    u"                      繰り上がり・繰り下がりがあります）\n"
    u"  --number 番号       プリント番号 1〜99999（同じ番号で同じ問題になります。\n"
    u"                      指定しないときは新しい番号）\n"
    u"  --no-answers        答えのページをつけません\n"
    u"  --answers-output ファイル\n"
    u"                      答えのページを、問題とは別のPDFファイルに書き出します\n"
    u"                      （同じ名前のファイルがあるときは、書き終えてから置きかえます）\n"
    u"  --output ファイル   書き出すPDFファイル\n"
    u"                      （同じ名前のファイルがあるときは、書き終えてから置きかえます）\n"
    u"  --sheet review --from-record [--name 名前]\n"
    u"                      学習の記録のまちがえた問題で作ります（足りない分は、\n"
    u"                      同じまちがいを練習する新しい問題）\n"
    u"\n"
    u"Qt の -platform、-style、-reverse、-session なども使えます。\n"_s;
inline const QString unknownArgument = u"polkano: 「%1」は使えません。"
                                       u"使えるオプションは polkano --help で表示されます。\n"_s;
inline const QString missingValue = u"polkano: 「%1」のあとに値を書いてください。\n"_s;
inline const QString flagWithValue = u"polkano: %1 には値をつけません。\n"_s;
inline const QString badStyleSheet = u"polkano: スタイルシート「%1」は使えません。1 MiB までのふつうのファイルにしてください。\n"_s;
inline const QString qtOptionsIgnored = u"polkano: プリントは画面を使わずに作るので、Qt のオプション（%1）は使いません。\n"_s;
inline const QString unknownSheetKind = u"polkano: プリントの種類「%1」はありません。"
                                        u"約分、通分、たし算、ひき算（reduce, common, add, subtract）のどれかにしてください。\n"_s;
inline const QString badSheetCount = u"polkano: 問題の数「%1」は使えません。10、20、30のどれかにしてください。\n"_s;
inline const QString unknownSheetLevel = u"polkano: レベル「%1」はありません。"
                                         u"基本、標準、発展（kihon, hyoujun, hatten）のどれかにしてください。\n"_s;
inline const QString answersTwice = u"polkano: --no-answers と --answers-output は、いっしょに使えません。\n"_s;
inline const QString badSheetNumber = u"polkano: プリント番号「%1」は使えません。1から99999までの数にしてください。\n"_s;
inline const QString mixedOnlyForSums = u"polkano: --mixed（帯分数）は、たし算とひき算のプリントだけに使えます。\n"_s;
inline const QString sheetNeedsOutput = u"polkano: --sheet には、--output で書き出すPDFファイルを指定してください。\n"_s;
inline const QString sheetOptionsWithoutSheet =
    u"polkano: --level、--count、--mixed、--no-answers、--answers-output、--number、--output は"
    u" --sheet といっしょに使います。\n"_s;
inline const QString sheetNotWritten = u"polkano: 「%1」に書き出せませんでした：%2\n"_s;
inline const QString sheetWritten = u"「%1」にプリントを書き出しました（プリント番号 %2）。\n"_s;
inline const QString answersWritten = u"「%1」に答えを書き出しました。\n"_s;
inline const QString reviewNeedsRecord = u"polkano: --sheet review と --from-record は、いっしょに使います。\n"_s;
inline const QString reviewNothing = u"polkano: 学習の記録に、まちがえた問題がありません。\n"_s;
inline const QString recordExported = u"「%1」に学習の記録を書き出しました（答え %2 こ）。\n"_s;
inline const QString recordNotExported = u"polkano: 「%1」に学習の記録を書き出せませんでした（%2）。\n"_s;
inline const QString noDisplay = u"polkano: 画面（ディスプレイ）を開けませんでした。"
                                 u"デスクトップの中で起動してください。\n"_s;

} // namespace messages
