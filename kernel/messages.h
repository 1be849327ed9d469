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

// The command line: polkano --help, and an argument the program does not take.
inline const QString commandLineHelp =
    u"使い方: polkano [オプション]\n"
    u"ポルカノ — ５年生の分数（約分・通分・たし算・ひき算）をタイル図で学ぶソフト。\n"
    u"オプションをつけずに起動すると、最初の画面が開きます。\n"
    u"\n"
    u"オプション:\n"
    u"  -h, --help     この説明を表示して終わります\n"
    u"  -v, --version  バージョンを表示して終わります\n"_s;
inline const QString unknownArgument = u"polkano: 「%1」は使えません。"
                                       u"使えるオプションは polkano --help で表示されます。\n"_s;

} // namespace messages
