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

// The sheet dialog.
inline const QString sheetNotSaved = u"「%1」に保存できませんでした"_s;

// The command line: polkano --help, an argument the program does not take, and the
// printed sheets made without a window.
inline const QString commandLineHelp =
    u"使い方: polkano [オプション]\n"
    u"        polkano --sheet 種類 [--count 数] [--mixed] [--no-answers] [--number 番号] --output ファイル.pdf\n"
    u"ポルカノ — ５年生の分数（約分・通分・たし算・ひき算）をタイル図で学ぶソフト。\n"
    u"オプションをつけずに起動すると、最初の画面が開きます。\n"
    u"\n"
    u"オプション:\n"
    u"  -h, --help          この説明を表示して終わります\n"
    u"  -v, --version       バージョンを表示して終わります\n"
    u"\n"
    u"プリント（画面を開かずにPDFを作ります）:\n"
    u"  --sheet 種類        約分、通分、たし算、ひき算（reduce, common, add, subtract）\n"
    u"  --count 数          問題の数: 10、20、30（はじめは10）\n"
    u"  --mixed             たし算・ひき算に帯分数を入れます\n"
    u"  --no-answers        答えのページをつけません\n"
    u"  --number 番号       プリント番号 1〜99999（同じ番号で同じ問題になります。\n"
    u"                      はじめは新しい番号）\n"
    u"  --output ファイル   書き出すPDFファイル（あれば、書き終えてから置きかえます）\n"
    u"\n"
    u"Qt の -platform、-style、-reverse、-session なども使えます。\n"_s;
inline const QString unknownArgument = u"polkano: 「%1」は使えません。"
                                       u"使えるオプションは polkano --help で表示されます。\n"_s;
inline const QString missingValue = u"polkano: 「%1」のあとに値を書いてください。\n"_s;
inline const QString unknownSheetKind = u"polkano: プリントの種類「%1」はありません。"
                                        u"約分、通分、たし算、ひき算（reduce, common, add, subtract）のどれかにしてください。\n"_s;
inline const QString badSheetCount = u"polkano: 問題の数「%1」は使えません。10、20、30のどれかにしてください。\n"_s;
inline const QString badSheetNumber = u"polkano: プリント番号「%1」は使えません。1から99999までの数にしてください。\n"_s;
inline const QString mixedOnlyForSums = u"polkano: --mixed（帯分数）は、たし算とひき算のプリントだけに使えます。\n"_s;
inline const QString sheetNeedsOutput = u"polkano: --sheet には、--output で書き出すPDFファイルを指定してください。\n"_s;
inline const QString sheetOptionsWithoutSheet =
    u"polkano: --count、--mixed、--no-answers、--number、--output は --sheet といっしょに使います。\n"_s;
inline const QString sheetNotWritten = u"polkano: 「%1」に書き出せませんでした。\n"_s;
inline const QString sheetWritten = u"「%1」にプリントを書き出しました（プリント番号 %2）。\n"_s;
inline const QString noDisplay = u"polkano: 画面（ディスプレイ）を開けませんでした。"
                                 u"デスクトップの中で起動してください。\n"_s;

} // namespace messages
