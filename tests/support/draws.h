#pragma once

// The random draws of a test, fixed: a seam of the number library's alone, so that
// the number library's tests need nothing beyond it.

#include <cstddef>
#include <initializer_list>
#include <vector>

// Replaces the random draw with fixed values in [0, 1), given in order and then
// repeated from the start.
class UniformSequence
{
public:
    UniformSequence(std::initializer_list<double> values);
    explicit UniformSequence(std::vector<double> values);
    ~UniformSequence();
    UniformSequence(const UniformSequence &) = delete;
    UniformSequence &operator=(const UniformSequence &) = delete;

    // The draw that makes ransuu(count, base) give value.
    static double drawFor(long long value, long long count, long long base);

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};
