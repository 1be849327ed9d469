#pragma once

// The dog's bark that rewards a right answer in both quizzes.

#include <functional>

namespace quiz {

// Starts the bark and returns at once, while it plays on. Without a sound device,
// or when the sound cannot start, the quiz goes on silently.
void bark();

// Tests replace the sound so that nothing plays; an empty function restores it.
using BarkPlayer = std::function<void()>;
void setBarkPlayer(BarkPlayer player);

} // namespace quiz
